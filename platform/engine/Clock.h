// Engine time behind one interface: the headless host's virtual clock advances in exact integer ticks
// per frame, the window host's real clock follows the system's steady clock. Waits compare ticks, so
// a virtual run is exact and repeatable.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Ticks = std::int64_t;

// The longest duration that a wait, a delay or an option may name: about 31 years, which the tick
// count holds at any frame rate up to 1000 per second, summed thousands of times over. Input that
// asks for more is refused where it is read; the engine clamps what code asks for.
inline constexpr double kLongestDurationSeconds = 1e9;

// True for a number of seconds from 0 to kLongestDurationSeconds.
bool isRepresentableDuration(double seconds);

class Clock {
 public:
  virtual ~Clock() = default;
  // The time of the frame being run, or of the next frame between frames.
  virtual Ticks now() const = 0;
  virtual Ticks ticksPerSecond() const = 0;
  // Moves the clock to the next frame's time.
  virtual void advanceFrame() = 0;

  // Seconds are taken to the microsecond, so that 0.05 s is exactly three frames at 60 per second.
  // Negative or not-a-number durations count as 0, longer ones as kLongestDurationSeconds.
  Ticks fromSeconds(double seconds) const;
  // now() plus the duration, kept within the tick range.
  Ticks deadlineAfter(double seconds) const;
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
  // Nanoseconds of the steady clock from now() to the reading, 0 once it has passed.
  std::int64_t nanosecondsUntil(Ticks reading) const;

 private:
  std::chrono::steady_clock::time_point start_;
  Ticks now_{0};
};

}  // namespace engine
