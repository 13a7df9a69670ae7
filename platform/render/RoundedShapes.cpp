#include "platform/render/RoundedShapes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace render {
namespace {

// The clip rectangle in force, put back when the shape is drawn.
class ClipScope {
 public:
  ClipScope(SDL_Renderer* target, const SDL_Rect& wanted) : target_(target) {
    if (SDL_RenderIsClipEnabled(target_) == SDL_TRUE) {
      SDL_Rect current{};
      SDL_RenderGetClipRect(target_, &current);
      previous_ = current;
    }
    SDL_Rect clip = wanted;
    if (previous_ && SDL_IntersectRect(&wanted, &*previous_, &clip) == SDL_FALSE) clip = {wanted.x, wanted.y, 0, 0};
    SDL_RenderSetClipRect(target_, &clip);
  }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;
  ~ClipScope() { SDL_RenderSetClipRect(target_, previous_ ? &*previous_ : nullptr); }

 private:
  SDL_Renderer* target_;
  std::optional<SDL_Rect> previous_;
};

// Drawing in the target's own pixels: the scale that maps the canvas onto them is set aside, and
// put back when the shape is drawn.
class PixelScope {
 public:
  PixelScope(SDL_Renderer* target, float scaleX, float scaleY) : target_(target), scaleX_(scaleX), scaleY_(scaleY) {
    if (scaleX_ != 1.0F || scaleY_ != 1.0F) SDL_RenderSetScale(target_, 1, 1);
  }
  PixelScope(const PixelScope&) = delete;
  PixelScope& operator=(const PixelScope&) = delete;
  ~PixelScope() {
    if (scaleX_ != 1.0F || scaleY_ != 1.0F) SDL_RenderSetScale(target_, scaleX_, scaleY_);
  }

 private:
  SDL_Renderer* target_;
  float scaleX_;
  float scaleY_;
};

}  // namespace

std::vector<std::uint8_t> cornerCoverage(int radius) {
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(radius) * static_cast<std::size_t>(radius));
  // Each pixel is sampled on a 4 x 4 grid: exact enough for an edge, and cheap, since a corner is
  // made once per radius.
  constexpr int kSamples = 4;
  const double r = radius;
  for (int row = 0; row < radius; ++row) {
    for (int column = 0; column < radius; ++column) {
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double dx = r - (column + (sx + 0.5) / kSamples);
          const double dy = r - (row + (sy + 0.5) / kSamples);
          inside += dx * dx + dy * dy <= r * r ? 1 : 0;
        }
      }
      coverage[static_cast<std::size_t>(row * radius + column)] =
          static_cast<std::uint8_t>((inside * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
    }
  }
  return coverage;
}

const RoundedShapes::Corners& RoundedShapes::corners(int pixels) {
  auto found = corners_.find(pixels);
  if (found != corners_.end()) return found->second;
  const std::vector<std::uint8_t> coverage = cornerCoverage(pixels);
  Corners made;
  for (std::size_t which = 0; which < made.size(); ++which) {
    const bool mirrored = which % 2 == 1;
    const bool upsideDown = which >= 2;
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) continue;
    for (int row = 0; row < pixels; ++row) {
      auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch);
      const int from = upsideDown ? pixels - 1 - row : row;
      for (int column = 0; column < pixels; ++column) {
        const int across = mirrored ? pixels - 1 - column : column;
        line[column] =
            SDL_MapRGBA(surface->format, 255, 255, 255, coverage[static_cast<std::size_t>(from * pixels + across)]);
      }
    }
    made[which].reset(SDL_CreateTextureFromSurface(target_, surface.get()));
    if (made[which]) {
      SDL_SetTextureBlendMode(made[which].get(), SDL_BLENDMODE_BLEND);
      // Drawn at its own size in the target's pixels, so sampling does not matter; linear keeps a
      // rounding of the scale from showing.
      SDL_SetTextureScaleMode(made[which].get(), SDL_ScaleModeLinear);
    }
  }
  return corners_.emplace(pixels, std::move(made)).first->second;
}

void RoundedShapes::fill(const SDL_Rect& rect, int radius, engine::Color color, int filled, FillSide side) {
  filled = std::min(filled, rect.w);
  if (filled <= 0 || rect.h <= 0) return;
  radius = std::clamp(radius, 0, std::min(rect.w, rect.h) / 2);
  // An opaque colour replaces what is under it, so its rectangles need no blending: in the software
  // renderer that makes a text-heavy page several times cheaper, with the same pixels.
  SDL_SetRenderDrawBlendMode(target_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
  const bool whole = filled == rect.w;
  std::optional<ClipScope> clip;
  if (!whole) clip.emplace(target_, SDL_Rect{side == FillSide::Left ? rect.x : rect.x + rect.w - filled, rect.y, filled, rect.h});
  // Every edge is placed in the target's own pixels, rounded once, and the pieces are drawn at one
  // target pixel a pixel: pieces that meet on the canvas then meet in a window that scales it too,
  // where a renderer that rounds each piece on its own (SDL's software one) would leave a seam.
  float scale = 1;
  float scaleDown = 1;
  SDL_RenderGetScale(target_, &scale, &scaleDown);
  const auto across = [scale](int canvas) { return static_cast<int>(std::lround(static_cast<float>(canvas) * scale)); };
  const auto down = [scaleDown](int canvas) { return static_cast<int>(std::lround(static_cast<float>(canvas) * scaleDown)); };
  const int left = across(rect.x);
  const int innerLeft = across(rect.x + radius);
  const int innerRight = across(rect.x + rect.w - radius);
  const int right = across(rect.x + rect.w);
  const int top = down(rect.y);
  const int innerTop = down(rect.y + radius);
  const int innerBottom = down(rect.y + rect.h - radius);
  const int bottom = down(rect.y + rect.h);
  const PixelScope inPixels(target_, scale, scaleDown);
  if (radius == 0) {
    const SDL_Rect square{left, top, right - left, bottom - top};
    SDL_RenderFillRect(target_, &square);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    return;
  }
  // The middle band across the whole width, and the bands between the corners above and below it;
  // none overlaps another or a corner, so a see-through colour is laid on once everywhere.
  const SDL_Rect bands[] = {{left, innerTop, right - left, innerBottom - innerTop},
                            {innerLeft, top, innerRight - innerLeft, innerTop - top},
                            {innerLeft, innerBottom, innerRight - innerLeft, bottom - innerBottom}};
  for (const SDL_Rect& band : bands) {
    if (band.w > 0 && band.h > 0) SDL_RenderFillRect(target_, &band);
  }
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  const Corners& textures = corners(std::max(1, static_cast<int>(std::lround(static_cast<float>(radius) * scale))));
  const SDL_Rect places[] = {{left, top, innerLeft - left, innerTop - top},
                             {innerRight, top, right - innerRight, innerTop - top},
                             {left, innerBottom, innerLeft - left, bottom - innerBottom},
                             {innerRight, innerBottom, right - innerRight, bottom - innerBottom}};
  for (std::size_t which = 0; which < textures.size(); ++which) {
    SDL_Texture* texture = textures[which].get();
    if (texture == nullptr) continue;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(target_, texture, nullptr, &places[which]);
  }
}

}  // namespace render
