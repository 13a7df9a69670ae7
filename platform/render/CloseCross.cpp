#include "platform/render/CloseCross.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// The distance from the point to the segment from (ax, ay) to (bx, by).
double distanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double along = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (ax + along * dx), y - (ay + along * dy));
}

}  // namespace

std::vector<std::uint8_t> crossCoverage(int side, double inset, double thickness) {
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  // Sampled on a 4 x 4 grid a pixel, as a corner is: made once per size.
  constexpr int kSamples = 4;
  const double near = inset;
  const double far = side - inset;
  const double half = thickness / 2;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = column + (sx + 0.5) / kSamples;
          const double y = row + (sy + 0.5) / kSamples;
          const bool onStroke = distanceToSegment(x, y, near, near, far, far) <= half ||
                                distanceToSegment(x, y, far, near, near, far) <= half;
          inside += onStroke ? 1 : 0;
        }
      }
      coverage[static_cast<std::size_t>(row * side + column)] =
          static_cast<std::uint8_t>((inside * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
    }
  }
  return coverage;
}

void CloseCross::draw(const SDL_Rect& box, int inset, int thickness, engine::Color color) {
  float scale = 1;
  SDL_RenderGetScale(target_, &scale, nullptr);
  const int side = std::max(1, static_cast<int>(std::lround(static_cast<float>(box.w) * scale)));
  auto found = crosses_.find(side);
  if (found == crosses_.end()) {
    TextureHandle texture;
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
      const double toTarget = static_cast<double>(side) / box.w;
      const std::vector<std::uint8_t> coverage = crossCoverage(side, inset * toTarget, thickness * toTarget);
      for (int row = 0; row < side; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch);
        for (int column = 0; column < side; ++column) {
          line[column] = SDL_MapRGBA(surface->format, 255, 255, 255, coverage[static_cast<std::size_t>(row * side + column)]);
        }
      }
      texture.reset(SDL_CreateTextureFromSurface(target_, surface.get()));
      if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    found = crosses_.emplace(side, std::move(texture)).first;
  }
  SDL_Texture* texture = found->second.get();
  if (texture == nullptr) return;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopy(target_, texture, nullptr, &box);
}

}  // namespace render
