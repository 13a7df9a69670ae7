#include "platform/render/PixelArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace render {
namespace {

// The least share of its canvas size that pixel art keeps on a smaller target with whole pixels a cell.
constexpr float kLeastShareKept = 2.0F / 3.0F;

std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

}  // namespace

int pixelArtCell(SDL_Surface* picture) {
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return 1;
  int cell = std::gcd(argb->w, argb->h);
  const auto rowBytes = static_cast<std::size_t>(argb->w) * sizeof(std::uint32_t);
  const auto* pixels = static_cast<const std::uint8_t*>(argb->pixels);
  for (int y = 0; y < argb->h && cell > 1; ++y) {
    // A row the same as the one above it changes nothing: no edge between them, and the same edges
    // along it as along that one. Art of big cells repeats most of its rows.
    if (y > 0) {
      if (std::memcmp(pixels + y * argb->pitch, pixels + (y - 1) * argb->pitch, rowBytes) == 0) continue;
      cell = std::gcd(cell, y);
    }
    for (int x = 1; x < argb->w && cell > 1; ++x) {
      if (pixelAt(*argb, x, y) != pixelAt(*argb, x - 1, y)) cell = std::gcd(cell, x);
    }
  }
  return std::max(cell, 1);
}

SurfaceHandle onePixelPerCell(SDL_Surface* picture, int cell) {
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb || cell <= 1) return argb;
  return scaledPixelArt(argb.get(), argb->w / cell, argb->h / cell);
}

SDL_FRect fitPixelArt(int width, int height, const SDL_Rect& box, float scale) {
  if (width <= 0 || height <= 0 || scale <= 0) return {0, 0, 0, 0};
  const float across = static_cast<float>(box.w) * scale;
  const float down = static_cast<float>(box.h) * scale;
  const int grown = static_cast<int>(std::min(across / static_cast<float>(width), down / static_cast<float>(height)));
  const int onCanvas = std::min(box.w / width, box.h / height);
  float drawnWidth = 0;
  float drawnHeight = 0;
  // On a target smaller than the canvas, whole pixels a cell can lose much of a picture that fills
  // its box on the canvas (half of it, in a window a few pixels shorter than the canvas, for art of
  // one or two canvas pixels a cell): such art keeps its canvas size, its cells a little under their
  // canvas size each, sampled from the nearest cell.
  if (scale < 1 && onCanvas >= 1 && static_cast<float>(grown) < kLeastShareKept * static_cast<float>(onCanvas) * scale) {
    drawnWidth = static_cast<float>(width * onCanvas) * scale;
    drawnHeight = static_cast<float>(height * onCanvas) * scale;
  } else if (grown >= 1) {
    drawnWidth = static_cast<float>(width * grown);
    drawnHeight = static_cast<float>(height * grown);
  } else {
    int shrunk = 2;
    while (static_cast<float>(width / shrunk) > across || static_cast<float>(height / shrunk) > down) ++shrunk;
    drawnWidth = static_cast<float>(width / shrunk);
    drawnHeight = static_cast<float>(height / shrunk);
  }
  drawnWidth /= scale;
  drawnHeight /= scale;
  // Centred on whole target pixels, so that no cell's edge falls between two of them.
  const float left = std::floor((static_cast<float>(box.x) + (static_cast<float>(box.w) - drawnWidth) / 2) * scale) / scale;
  const float top = std::floor((static_cast<float>(box.y) + (static_cast<float>(box.h) - drawnHeight) / 2) * scale) / scale;
  return {left, top, drawnWidth, drawnHeight};
}

SurfaceHandle scaledPixelArt(SDL_Surface* art, int width, int height) {
  SurfaceHandle source(SDL_ConvertSurfaceFormat(art, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!source || width <= 0 || height <= 0) return nullptr;
  SurfaceHandle scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!scaled) return nullptr;
  for (int y = 0; y < height; ++y) {
    // Integer steps: pixel y of the result lies in cell y * rows / height, exactly.
    const int sourceY = static_cast<int>(static_cast<long long>(y) * source->h / height);
    auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(scaled->pixels) + y * scaled->pitch);
    for (int x = 0; x < width; ++x) line[x] = pixelAt(*source, static_cast<int>(static_cast<long long>(x) * source->w / width), sourceY);
  }
  return scaled;
}

}  // namespace render
