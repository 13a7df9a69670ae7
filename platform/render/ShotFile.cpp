#include "platform/render/ShotFile.h"

#include <SDL2/SDL_image.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <vector>

#include "platform/device/AtomicFile.h"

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

}  // namespace

std::optional<std::string> writeShot(SDL_Surface& surface, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (auto error = encoded(surface, bytes)) return "cannot encode the shot: " + *error;
  // What stands at the target is replaced only when it is a file or a link: never a device, a FIFO
  // or a folder. A shot makes no folder: one that is not there is the person's slip.
  struct stat standing {};
  if (::lstat(path.c_str(), &standing) == 0 && !S_ISREG(standing.st_mode) && !S_ISLNK(standing.st_mode)) {
    return "cannot write " + path + ": " + (S_ISDIR(standing.st_mode) ? "it is a folder" : "it is not a regular file");
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  struct stat parent {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &parent) != 0) return "cannot write " + path + ": " + std::strerror(errno);
  try {
    platform::writeFileAtomically(path, bytes, platform::FileAccess::Shared);
  } catch (const std::exception& failure) {
    return std::string(failure.what());
  }
  return std::nullopt;
}

}  // namespace render
