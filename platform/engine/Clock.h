// Engine time behind one interface: the headless host's virtual clock advances in exact integer ticks
// per frame, the window host's real clock follows the system's steady clock. Waits compare ticks, so
// a virtual run is exact and repeatable.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Ticks = std::int64_t;

class Clock {
 public:
  virtual ~Clock() = default;
  // The time of the frame being run, or of the next frame between frames.
  virtual Ticks now() const = 0;
  virtual Ticks ticksPerSecond() const = 0;
  // Moves the clock to the next frame's time.
  virtual void advanceFrame() = 0;

  // Seconds are taken to the microsecond, so that 0.05 s is exactly three frames at 60 per second.
  Ticks fromSeconds(double seconds) const;
  // Milliseconds since the start, rounded to the nearest.
  std::int64_t milliseconds(Ticks ticks) const;
};

// Frame n runs at n / fps seconds; a tick is 1 / (fps * 1'000'000) seconds.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(int framesPerSecond);
  Ticks now() const override { return frame_ * kTicksPerFrame; }
  Ticks ticksPerSecond() const override { return framesPerSecond_ * kTicksPerFrame; }
  void advanceFrame() override { ++frame_; }
  std::int64_t frame() const { return frame_; }
  int framesPerSecond() const { return framesPerSecond_; }

 private:
  static constexpr Ticks kTicksPerFrame = 1'000'000;
  int framesPerSecond_;
  std::int64_t frame_{0};
};

// Nanoseconds of the steady clock since the clock was made, sampled once per frame.
class RealClock final : public Clock {
 public:
  RealClock();
  Ticks now() const override { return now_; }
  Ticks ticksPerSecond() const override { return 1'000'000'000; }
  void advanceFrame() override;

 private:
  std::chrono::steady_clock::time_point start_;
  Ticks now_{0};
};

}  // namespace engine
