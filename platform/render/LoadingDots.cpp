#include "platform/render/LoadingDots.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

constexpr int kDots = 3;
// One dot is lit at a time for a third of the period, the one lit before it still half bright: a
// wave along the row in three steps, two drawings a second where a smooth pulse would need sixty.
constexpr double kPeriodSeconds = 1.5;
constexpr double kStepSeconds = kPeriodSeconds / kDots;
constexpr double kFading = 0.55;
constexpr double kDimmest = 0.25;

}  // namespace

std::int64_t loadingDotsStep(double seconds) { return static_cast<std::int64_t>(std::floor(seconds / kStepSeconds)); }

double loadingDotsNextStep(double seconds) { return static_cast<double>(loadingDotsStep(seconds) + 1) * kStepSeconds; }

double loadingDotOpacity(int dot, double seconds) {
  const auto lit = static_cast<int>(((loadingDotsStep(seconds) % kDots) + kDots) % kDots);
  if (dot == lit) return 1;
  return dot == (lit + kDots - 1) % kDots ? kFading : kDimmest;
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
