#include "platform/render/PictureFile.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <variant>

#include "platform/engine/RegularFile.h"

namespace render {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

// The file's bytes, or none with the reason in `error`: a regular file of bounded size.
std::optional<std::string> wholeFile(const std::string& path, std::string& error) {
  auto read = engine::readRegularFile(path, kLargestPictureFile);
  if (auto* bytes = std::get_if<std::string>(&read)) return std::move(*bytes);
  const engine::FileRefused& refused = std::get<engine::FileRefused>(read);
  error = refused.tooLarge ? "it has " + std::to_string(*refused.tooLarge) + " bytes, more than the " +
                                 std::to_string(kLargestPictureFile) + " a picture may have"
                           : refused.reason;
  return std::nullopt;
}

// The PNG's structure, walked before the decoder sees it: the signature, a header whose sides are
// within bounds, and chunks that each fit in what is left of the file, up to the end chunk.
std::optional<std::string> pngFault(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t size = text.size();
  if (size < kPngSignature.size() + 25 || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes)) {
    return "it is not a PNG file";
  }
  const std::uint8_t* header = bytes + kPngSignature.size();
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
  while (at + 12 <= size) {
    const std::uint64_t length = bigEndian(bytes + at);
    const std::string kind(text.substr(at + 4, 4));
    if (at + 12 + length > size) {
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
