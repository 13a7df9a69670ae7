// The palette's colours as the configuration record gives them now, for tests that look at drawn
// pixels: they follow a rebranded record instead of holding its colours.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "catalog/Palette.h"
#include "platform/engine/Color.h"

namespace testing_support {

inline engine::Color paletteColour(std::string_view entry) { return *catalog::palette().find(entry); }

// Whether `pixel` lies between `a` and `b`, more than `margin` from each, on the channel where the
// two differ most: a blend of them, as an edge that covers part of a pixel draws.
inline bool blendOf(engine::Color pixel, engine::Color a, engine::Color b, int margin = 20) {
  const int channels[3][3] = {{pixel.r, a.r, b.r}, {pixel.g, a.g, b.g}, {pixel.b, a.b, b.b}};
  const auto widest = std::max_element(std::begin(channels), std::end(channels), [](const auto& x, const auto& y) {
    return std::abs(x[1] - x[2]) < std::abs(y[1] - y[2]);
  });
  const auto [value, first, second] = std::tuple((*widest)[0], (*widest)[1], (*widest)[2]);
  return value > std::min(first, second) + margin && value < std::max(first, second) - margin;
}

}  // namespace testing_support
