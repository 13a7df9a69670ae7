// The "×" of a close button drawn smooth: two crossed strokes whose edge pixels are as opaque as the
// share of them the strokes cover, made once per size in the target's own pixels (so a window that
// scales the canvas gets a cross of its own size) and tinted at each draw, as the rounded corners are.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/SdlHandles.h"

namespace render {

// The coverage, 0 to 255, of each pixel of a `side` x `side` square (row by row) by the two
// diagonals from `inset` in from its corners, each a stroke `thickness` wide with round ends; the
// lengths are in the square's own pixels.
std::vector<std::uint8_t> crossCoverage(int side, double inset, double thickness);

class CloseCross {
 public:
  explicit CloseCross(SDL_Renderer* target) : target_(target) {}

  // The cross over the square `box` (canvas pixels), its strokes `inset` in from the corners and
  // `thickness` wide, in canvas pixels.
  void draw(const SDL_Rect& box, int inset, int thickness, engine::Color color);

 private:
  SDL_Renderer* target_;
  // By side in the target's own pixels.
  std::map<int, TextureHandle> crosses_;
};

}  // namespace render
