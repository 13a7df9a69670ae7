// A shot written as the storage writes a file (platform/device/AtomicFile.h): the picture is
// encoded in memory, then written whole to a temporary file beside the target and renamed over it
// only once it is complete. A full disk fails with its reason and leaves no half picture; a link at the target
// is replaced, not followed, and a FIFO, a device or a folder there is refused, not waited on.
#pragma once

#include <optional>
#include <string>

#include <SDL2/SDL.h>

namespace render {

// Writes the surface as a PNG at `path`; the reason when it could not.
std::optional<std::string> writeShot(SDL_Surface& surface, const std::string& path);

}  // namespace render
