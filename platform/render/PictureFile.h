// A picture read the way the storage reads an asset, checked before it is decoded: a regular file,
// opened without waiting on it, of bounded size, a PNG whose header's dimensions and chunks are
// within bounds. A scene names any file as a picture, so a FIFO, a picture that declares a huge
// canvas or a chunk that claims more bytes than the file has is a clear error, not a hang or a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/SdlHandles.h"

namespace render {

// The bytes of a picture file, a hundred times the largest picture the app ships.
inline constexpr std::size_t kLargestPictureFile = 4 * 1024 * 1024;
// A picture's side and its pixels: eight times the sides of the largest picture the app ships, and
// a decoded surface of at most 64 MiB.
inline constexpr std::uint32_t kLargestPictureSide = 4096;
inline constexpr std::uint64_t kMostPicturePixels = 16ULL * 1024 * 1024;

// What the pictures kept at once may take decoded, counted as four bytes a pixel: twenty times what
// the app's own take, two of the largest a picture may be. Past it a picture is refused before it is
// decoded, with its own error line, so that a scene of many large pictures cannot take the memory.
inline constexpr std::size_t kMostPictureBytes = 128 * 1024 * 1024;
std::size_t decodedBytes(const SDL_Surface& surface);

// The decoded picture, or null with the reason in `error`; refused too when its pixels would take
// more than `room` bytes, what the pictures already kept leave of kMostPictureBytes.
SurfaceHandle readPicture(const std::string& path, std::string& error, std::size_t room = kMostPictureBytes);

}  // namespace render
