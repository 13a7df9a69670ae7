#include "platform/render/ShotFile.h"

#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

namespace render {
namespace {

// An SDL stream that appends what is written to a byte buffer, for the encoder to write into.
std::size_t appendTo(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  const auto* from = static_cast<const std::uint8_t*>(data);
  bytes.insert(bytes.end(), from, from + size * count);
  return count;
}
Sint64 positionIn(SDL_RWops* stream, Sint64 offset, int whence) {
  const auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  return whence == RW_SEEK_CUR && offset == 0 ? static_cast<Sint64>(bytes.size()) : -1;
}
std::size_t readNothing(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }
Sint64 unknownSize(SDL_RWops*) { return -1; }
int freeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

std::optional<std::string> encoded(SDL_Surface& surface, std::vector<std::uint8_t>& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return std::string(SDL_GetError());
  stream->size = unknownSize;
  stream->seek = positionIn;
  stream->read = readNothing;
  stream->write = appendTo;
  stream->close = freeStream;
  stream->hidden.unknown.data1 = &bytes;
  if (IMG_SavePNG_RW(&surface, stream, 1) != 0) return std::string(IMG_GetError());
  return std::nullopt;
}

// The temporary file beside the target, made with the modes the umask gives a file the person saves
// (the owner keeping reading and writing), and removed unless it was renamed into place.
class Temporary {
 public:
  explicit Temporary(const std::filesystem::path& target) {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
      name_ = (target.parent_path() / ("." + target.filename().string() + ".shot-" + std::to_string(random()))).string();
      descriptor_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (descriptor_ < 0 && errno != EEXIST) break;
    }
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (made_ && !renamed_) ::unlink(name_.c_str());
  }
  bool open() {
    made_ = descriptor_ >= 0;
    struct stat file {};
    return made_ && ::fstat(descriptor_, &file) == 0 &&
           ((file.st_mode & 0600) == 0600 || ::fchmod(descriptor_, (file.st_mode & 07777) | 0600) == 0);
  }
  int descriptor() const { return descriptor_; }
  bool closeAndRename(const std::string& target) {
    const int closing = descriptor_;
    descriptor_ = -1;
    if (::close(closing) != 0) return false;
    renamed_ = ::rename(name_.c_str(), target.c_str()) == 0;
    return renamed_;
  }

 private:
  std::string name_;
  int descriptor_{-1};
  bool made_{false};
  bool renamed_{false};
};

std::string failure(const std::string& path) { return "cannot write " + path + ": " + std::strerror(errno); }

}  // namespace

std::optional<std::string> writeShot(SDL_Surface& surface, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (auto error = encoded(surface, bytes)) return "cannot encode the shot: " + *error;
  // What stands at the target is replaced only when it is a file or a link: never a device, a FIFO
  // or a folder.
  struct stat standing {};
  if (::lstat(path.c_str(), &standing) == 0 && !S_ISREG(standing.st_mode) && !S_ISLNK(standing.st_mode)) {
    return "cannot write " + path + ": " + (S_ISDIR(standing.st_mode) ? "it is a folder" : "it is not a regular file");
  }
  const std::filesystem::path target(path);
  Temporary temporary(target.has_parent_path() ? target : std::filesystem::path(".") / target);
  if (!temporary.open()) return failure(path);
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t count = ::write(temporary.descriptor(), bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return failure(path);
    written += static_cast<std::size_t>(count);
  }
  if (::fsync(temporary.descriptor()) != 0) return failure(path);
  if (!temporary.closeAndRename(path)) return failure(path);
  return std::nullopt;
}

}  // namespace render
