#include "platform/render/PictureFile.h"

#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace render {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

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

std::optional<std::vector<std::uint8_t>> wholeFile(const std::string& path, std::string& error) {
  const OpenFile file(path);
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    return std::nullopt;
  }
  const auto tooLarge = [&error](std::size_t size) {
    error = "it has " + std::to_string(size) + " bytes, more than the " + std::to_string(kLargestPictureFile) +
            " a picture may have";
  };
  if (static_cast<std::uintmax_t>(info.st_size) > kLargestPictureFile) {
    tooLarge(static_cast<std::size_t>(info.st_size));
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[1 << 16];
  for (;;) {
    const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      error = std::strerror(errno);
      return std::nullopt;
    }
    if (count == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + count);
    if (bytes.size() > kLargestPictureFile) {
      tooLarge(bytes.size());
      return std::nullopt;
    }
  }
  return bytes;
}

// The PNG's structure, walked before the decoder sees it: the signature, a header whose sides are
// within bounds, and chunks that each fit in what is left of the file, up to the end chunk.
std::optional<std::string> pngFault(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < kPngSignature.size() + 25 || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
    return "it is not a PNG file";
  }
  const std::uint8_t* header = bytes.data() + kPngSignature.size();
  if (bigEndian(header) != 13 || std::memcmp(header + 4, "IHDR", 4) != 0) return "its PNG header is damaged";
  const std::uint32_t width = bigEndian(header + 8);
  const std::uint32_t height = bigEndian(header + 12);
  if (width == 0 || height == 0 || width > kLargestPictureSide || height > kLargestPictureSide ||
      static_cast<std::uint64_t>(width) * height > kMostPicturePixels) {
    return "it declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
           std::to_string(kLargestPictureSide) + " a side and " + std::to_string(kMostPicturePixels) +
           " in all that a picture may have";
  }
  std::size_t at = kPngSignature.size();
  while (at + 12 <= bytes.size()) {
    const std::uint64_t length = bigEndian(bytes.data() + at);
    const std::string kind(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    if (at + 12 + length > bytes.size()) {
      return "its chunk " + kind + " claims " + std::to_string(length) + " bytes, more than the file has left";
    }
    at += 12 + static_cast<std::size_t>(length);
    if (kind == "IEND") return std::nullopt;
  }
  return "it is cut short before its end";
}

}  // namespace

SurfaceHandle readPicture(const std::string& path, std::string& error) {
  const auto bytes = wholeFile(path, error);
  if (!bytes) return nullptr;
  if (const auto fault = pngFault(*bytes)) {
    error = *fault;
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (source == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SurfaceHandle surface(IMG_LoadPNG_RW(source));
  SDL_RWclose(source);
  if (!surface) error = IMG_GetError();
  return surface;
}

}  // namespace render
