#include "platform/host/ScenarioClockRange.h"

#include <cstdio>
#include <limits>
#include <string>

#include "platform/engine/Clock.h"

namespace host {
namespace {

constexpr engine::Ticks kLastTick = std::numeric_limits<engine::Ticks>::max();

std::string wholeSeconds(double seconds) { return std::to_string(static_cast<long long>(seconds)); }

std::string shortSeconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", seconds);
  return text;
}

// Follows the scenario runner's two times: the scenario's own exact clock, which waits add to, and
// the frame clock, which stops on the first frame at or after the end of a wait.
class RunTime {
 public:
  explicit RunTime(int framesPerSecond) : clock_(framesPerSecond), ticksPerFrame_(clock_.ticksPerSecond() / framesPerSecond) {}

  bool wait(double seconds) {
    const engine::Ticks duration = clock_.fromSeconds(seconds);
    if (cursor_ > kLastTick - duration) return false;
    cursor_ += duration;
    if (now_ >= cursor_) return true;
    const engine::Ticks frames = cursor_ / ticksPerFrame_ + (cursor_ % ticksPerFrame_ != 0 ? 1 : 0);
    if (frames > kLastTick / ticksPerFrame_) return false;
    now_ = frames * ticksPerFrame_;
    return true;
  }

  bool frames(int count) {
    const engine::Ticks duration = static_cast<engine::Ticks>(count) * ticksPerFrame_;
    if (now_ > kLastTick - duration) return false;
    now_ += duration;
    cursor_ = now_;
    return true;
  }

  double longestSeconds() const { return static_cast<double>(kLastTick) / static_cast<double>(clock_.ticksPerSecond()); }
  double seconds() const { return static_cast<double>(now_) / static_cast<double>(clock_.ticksPerSecond()); }

 private:
  engine::VirtualClock clock_;
  engine::Ticks ticksPerFrame_;
  engine::Ticks cursor_{0};
  engine::Ticks now_{0};
};

}  // namespace

std::optional<ScenarioError> checkFitsTheClock(const std::vector<ScenarioLine>& lines, int framesPerSecond,
                                               double timeLimit) {
  RunTime time(framesPerSecond);
  const std::string at = " at " + std::to_string(framesPerSecond) + " frames per second";
  for (const ScenarioLine& line : lines) {
    const std::string where = "scenario:" + std::to_string(line.number) + ": ";
    bool fits = true;
    if (const auto* wait = std::get_if<WaitCommand>(&line.command)) fits = time.wait(wait->seconds);
    if (const auto* frames = std::get_if<FrameCommand>(&line.command)) {
      const double seconds = static_cast<double>(frames->count) / framesPerSecond;
      if (!engine::isRepresentableDuration(seconds)) {
        return ScenarioError{where + "frame " + std::to_string(frames->count) + " runs " + wholeSeconds(seconds) +
                             " seconds" + at + ", longer than the clock takes: at most " +
                             wholeSeconds(engine::kLongestDurationSeconds) + " seconds"};
      }
      fits = time.frames(frames->count);
    }
    if (!fits) {
      return ScenarioError{where + "the scenario runs past the end of the clock here: in all it may last " +
                           wholeSeconds(time.longestSeconds()) + " seconds" + at};
    }
    if (time.seconds() > timeLimit) {
      return ScenarioError{where + "the scenario runs past its time limit here: " + shortSeconds(time.seconds()) +
                           " virtual seconds, more than the " + shortSeconds(timeLimit) + " that --time-limit gives"};
    }
  }
  return std::nullopt;
}

}  // namespace host
