#include "platform/render/LoadingDots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {
namespace {

constexpr int kDots = 3;
constexpr double kPeriodSeconds = 1.2;
// Each dot's pulse starts this share of a period after the one before it: a wave along the row.
constexpr double kLag = 0.18;
constexpr double kDimmest = 0.25;

}  // namespace

double loadingDotOpacity(int dot, double seconds) {
  const double phase = seconds / kPeriodSeconds - dot * kLag;
  const double pulse = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (phase - std::floor(phase)));
  return kDimmest + (1 - kDimmest) * pulse;
}

void drawLoadingDots(RoundedShapes& shapes, const SDL_Rect& box, engine::Color color, double seconds, bool rightToLeft) {
  const int side = std::min(box.h, box.w / kDots);
  if (side <= 0) return;
  const int gap = kDots > 1 ? (box.w - kDots * side) / (kDots - 1) : 0;
  const int top = box.y + (box.h - side) / 2;
  for (int dot = 0; dot < kDots; ++dot) {
    const int place = rightToLeft ? kDots - 1 - dot : dot;
    const SDL_Rect at{box.x + place * (side + gap), top, side, side};
    engine::Color shade = color;
    shade.a = static_cast<std::uint8_t>(std::lround(color.a * loadingDotOpacity(dot, seconds)));
    shapes.fill(at, side / 2, shade, side, FillSide::Left);
  }
}

}  // namespace render
