// A whole regular file mapped read-only into memory, unmapped when this goes: the bytes of an asset
// held once, shared with the system's file cache, instead of copied into a buffer of the app's.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace platform {

class FileMapping {
 public:
  FileMapping() = default;
  // Maps `size` bytes of the open file; an empty mapping when that fails or the file is empty.
  FileMapping(int descriptor, std::size_t size);
  FileMapping(FileMapping&& other) noexcept
      : address_(std::exchange(other.address_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  FileMapping& operator=(FileMapping&& other) noexcept;
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;
  ~FileMapping();

  explicit operator bool() const { return address_ != nullptr; }
  std::span<const std::uint8_t> bytes() const { return {static_cast<const std::uint8_t*>(address_), size_}; }

 private:
  void* address_{nullptr};
  std::size_t size_{0};
};

}  // namespace platform
