#include "platform/services/FileMapping.h"

#include <sys/mman.h>

namespace platform {

FileMapping::FileMapping(int descriptor, std::size_t size) {
  if (size == 0) return;
  // Read in whole at once, so that the request is done with every byte at hand.
  void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
  if (address == MAP_FAILED) return;
  address_ = address;
  size_ = size;
}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept {
  if (this != &other) {
    if (address_ != nullptr) ::munmap(address_, size_);
    address_ = std::exchange(other.address_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

FileMapping::~FileMapping() {
  if (address_ != nullptr) ::munmap(address_, size_);
}

}  // namespace platform
