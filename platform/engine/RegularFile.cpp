#include "platform/engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// The open file, closed when the read ends however it ends.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

FileRefused systemReason() { return {std::strerror(errno), std::nullopt}; }

}  // namespace

std::variant<std::string, FileRefused> readRegularFile(const std::string& path, std::size_t limit) {
  const OpenFile file(path);
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0) return systemReason();
  if (S_ISDIR(info.st_mode)) return FileRefused{"it is a folder", std::nullopt};
  if (!S_ISREG(info.st_mode)) return FileRefused{"it is not a regular file", std::nullopt};
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > limit) return FileRefused{{}, size};
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return systemReason();
    if (count == 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(count));
    if (bytes.size() > limit) return FileRefused{{}, bytes.size()};
  }
}

}  // namespace engine
