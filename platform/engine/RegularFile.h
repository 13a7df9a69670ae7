// A file read whole the way the storage reads an asset: opened without waiting on it (a FIFO with no
// writer, a device), kept only when it is a regular file, and refused above a size before a byte is
// read, or once it grows past it while it is read. The scene reader, the picture reader and the
// desktop's user-dirs file use it; each words its own message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

struct FileRefused {
  // The system's reason, "it is a folder" or "it is not a regular file"; empty when the file is
  // too large.
  std::string reason;
  // The bytes the file has (or had read so far) when it is larger than the limit.
  std::optional<std::uintmax_t> tooLarge;
};

// The file's bytes, or why it was refused.
std::variant<std::string, FileRefused> readRegularFile(const std::string& path, std::size_t limit);

}  // namespace engine
