#include "platform/engine/Clock.h"

#include <cmath>
#include <stdexcept>

namespace engine {

Ticks Clock::fromSeconds(double seconds) const {
  const auto microseconds = static_cast<Ticks>(std::llround(seconds * 1e6));
  return microseconds * (ticksPerSecond() / 1'000'000);
}

std::int64_t Clock::milliseconds(Ticks ticks) const {
  return (ticks * 1000 + ticksPerSecond() / 2) / ticksPerSecond();
}

VirtualClock::VirtualClock(int framesPerSecond) : framesPerSecond_(framesPerSecond) {
  if (framesPerSecond <= 0) throw std::invalid_argument("frames per second must be positive");
}

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

void RealClock::advanceFrame() {
  now_ = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
