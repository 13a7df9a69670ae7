// Contrast as the accessibility guidelines measure it: the relative luminance of an sRGB colour, the
// ratio of two (1 to 21), a colour with alpha laid over an opaque one, and which text counts as large.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/Color.h"

namespace testing_support {

inline double relativeLuminance(engine::Color color) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

inline double contrastRatio(engine::Color a, engine::Color b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline engine::Color over(engine::Color top, engine::Color below) {
  const auto mix = [&](int t, int b) {
    return static_cast<std::uint8_t>(std::lround((t * top.a + b * (255 - top.a)) / 255.0));
  };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// The canvas is 540 pixels across, a phone 360 dp: large text is 18 points (24 dp), or 14 points
// (18.7 dp) bold, in canvas pixels.
inline bool largeText(int fontSizePixels, bool bold) { return fontSizePixels >= 36 || (bold && fontSizePixels >= 28); }

}  // namespace testing_support
