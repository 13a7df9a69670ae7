// Filled rectangles with rounded corners and smooth edges: each corner is a quarter disc whose edge
// pixels are as opaque as the part of them the disc covers, kept as a texture per radius and corner
// and tinted at each draw, so a corner costs one plain copy (a flipped copy would make SDL's software
// renderer turn the picture over into a new surface at every draw) and the straight parts stay plain
// rectangle fills.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/SdlHandles.h"

namespace render {

// The coverage, 0 to 255, of each pixel of a top-left corner of that radius (row by row, radius x
// radius): the share of the pixel inside the quarter disc centred on the corner's inner point.
std::vector<std::uint8_t> cornerCoverage(int radius);

// Which part of a rectangle is painted: all of it, or a bar's filled part of the given width
// against its left or its right edge.
enum class FillSide { Left, Right };

class RoundedShapes {
 public:
  explicit RoundedShapes(SDL_Renderer* target) : target_(target) {}

  // `filled` pixels of the shape, counted from `side`, are painted; the rest of it is left as it is.
  void fill(const SDL_Rect& rect, int radius, engine::Color color, int filled, FillSide side);

 private:
  // Top left, top right, bottom left, bottom right: each already facing its own way.
  using Corners = std::array<TextureHandle, 4>;
  const Corners& corners(int pixels);

  SDL_Renderer* target_;
  // By radius in the target's own pixels, so a window that scales the canvas keeps sharp edges.
  std::map<int, Corners> corners_;
};

}  // namespace render
