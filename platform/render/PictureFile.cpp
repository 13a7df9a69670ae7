#include "platform/render/PictureFile.h"

#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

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

// The bytes of the filtered scanlines that a header declares, a filter byte leading each row of each
// pass; none for a colour type or bit depth that PNG does not have.
std::optional<std::uint64_t> declaredImageBytes(std::uint32_t width, std::uint32_t height, std::uint8_t depth,
                                                std::uint8_t colourType, std::uint8_t interlace) {
  static constexpr std::array<std::uint8_t, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
  if (colourType >= kChannels.size() || kChannels[colourType] == 0 || interlace > 1) return std::nullopt;
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) return std::nullopt;
  const std::uint64_t bitsPerPixel = std::uint64_t{kChannels[colourType]} * depth;
  const auto rows = [bitsPerPixel](std::uint64_t across, std::uint64_t down) {
    return across == 0 || down == 0 ? 0 : down * (1 + (across * bitsPerPixel + 7) / 8);
  };
  if (interlace == 0) return rows(width, height);
  // The seven passes of Adam7: where each starts across and down, and its steps.
  static constexpr std::array<std::array<std::uint32_t, 4>, 7> kPasses{
      {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  std::uint64_t total = 0;
  for (const auto& [x, y, across, down] : kPasses) {
    total += rows(width > x ? (width - x + across - 1) / across : 0, height > y ? (height - y + down - 1) / down : 0);
  }
  return total;
}

// Whether the image data inflates to more than the header declares. The decoder would inflate it
// all, however much there is; this stops as soon as it passes, so that a few megabytes of deflated
// zeros cost what the declared picture does, not the gigabytes they hold.
bool inflatesPast(const std::vector<std::string_view>& imageData, std::uint64_t declared) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  std::array<unsigned char, 64 * 1024> scratch{};
  std::uint64_t inflated = 0;
  bool past = false;
  bool ended = false;
  for (std::size_t chunk = 0; chunk < imageData.size() && !past && !ended; ++chunk) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(imageData[chunk].data()));
    stream.avail_in = static_cast<uInt>(imageData[chunk].size());
    while (stream.avail_in > 0 && !past) {
      stream.next_out = scratch.data();
      stream.avail_out = static_cast<uInt>(scratch.size());
      const int result = inflate(&stream, Z_NO_FLUSH);
      inflated += scratch.size() - stream.avail_out;
      past = inflated > declared;
      // A damaged stream is the decoder's to report, in its own words.
      if (result == Z_STREAM_END || (result != Z_OK && result != Z_BUF_ERROR)) {
        ended = true;
        break;
      }
    }
  }
  inflateEnd(&stream);
  return past;
}

// The PNG's structure, walked before the decoder sees it: the signature, a header whose sides are
// within bounds, and chunks that each fit in what is left of the file, up to the end chunk.
std::optional<std::string> pngFault(std::string_view text, std::size_t room) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t size = text.size();
  if (size < kPngSignature.size() + 25 || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes)) {
    return "it is not a PNG file";
  }
  const std::uint8_t* header = bytes + kPngSignature.size();
  if (bigEndian(header) != 13 || std::memcmp(header + 4, "IHDR", 4) != 0) return "its PNG header is damaged";
  const std::uint32_t width = bigEndian(header + 8);
  const std::uint32_t height = bigEndian(header + 12);
  if (width == 0 || height == 0) {
    return "it declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels, and a picture has at least one";
  }
  if (width > kLargestPictureSide || height > kLargestPictureSide ||
      static_cast<std::uint64_t>(width) * height > kMostPicturePixels) {
    return "it declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
           std::to_string(kLargestPictureSide) + " a side and " + std::to_string(kMostPicturePixels) +
           " in all that a picture may have";
  }
  // Before the image data is inflated to check it, which costs what decoding it would.
  if (std::uint64_t{4} * width * height > room) {
    return "the pictures kept at once would take more than the " + std::to_string(kMostPictureBytes) + " bytes decoded they may";
  }
  const auto declared = declaredImageBytes(width, height, header[16], header[17], header[20]);
  if (!declared) return "its PNG header is damaged";
  std::vector<std::string_view> imageData;
  std::size_t at = kPngSignature.size();
  while (at + 12 <= size) {
    const std::uint64_t length = bigEndian(bytes + at);
    const std::string kind(text.substr(at + 4, 4));
    if (at + 12 + length > size) {
      return "its chunk " + kind + " claims " + std::to_string(length) + " bytes, more than the file has left";
    }
    if (kind == "IDAT") imageData.push_back(text.substr(at + 8, static_cast<std::size_t>(length)));
    at += 12 + static_cast<std::size_t>(length);
    if (kind == "IEND") {
      if (inflatesPast(imageData, *declared)) {
        return "its image data inflates to more than the " + std::to_string(*declared) + " bytes its header declares";
      }
      return std::nullopt;
    }
  }
  return "it is cut short before its end";
}

}  // namespace

std::size_t decodedBytes(const SDL_Surface& surface) {
  return std::size_t{4} * static_cast<std::size_t>(std::max(surface.w, 0)) * static_cast<std::size_t>(std::max(surface.h, 0));
}

SurfaceHandle readPicture(const std::string& path, std::string& error, std::size_t room) {
  const auto bytes = wholeFile(path, error);
  if (!bytes) return nullptr;
  if (const auto fault = pngFault(*bytes, room)) {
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
