#include "platform/engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

bool isRepresentableDuration(double seconds) { return seconds >= 0 && seconds <= kLongestDurationSeconds; }

Ticks Clock::fromSeconds(double seconds) const {
  if (!(seconds > 0)) return 0;
  const double bounded = std::min(seconds, kLongestDurationSeconds);
  const auto microseconds = static_cast<Ticks>(std::llround(bounded * 1e6));
  return microseconds * (ticksPerSecond() / 1'000'000);
}

Ticks Clock::deadlineAfter(double seconds) const {
  const Ticks duration = fromSeconds(seconds);
  const Ticks start = now();
  return start > std::numeric_limits<Ticks>::max() - duration ? std::numeric_limits<Ticks>::max() : start + duration;
}

std::int64_t Clock::milliseconds(Ticks ticks) const {
  // Whole seconds first, so that the product stays in range however long the run.
  const Ticks perSecond = ticksPerSecond();
  return ticks / perSecond * 1000 + (ticks % perSecond * 1000 + perSecond / 2) / perSecond;
}

VirtualClock::VirtualClock(int framesPerSecond) : framesPerSecond_(framesPerSecond) {
  if (framesPerSecond <= 0) throw std::invalid_argument("frames per second must be positive");
}

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t RealClock::nanosecondsUntil(Ticks reading) const {
  const Ticks current = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
  return std::max<Ticks>(0, reading - current);
}

void RealClock::advanceFrame() {
  now_ = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
