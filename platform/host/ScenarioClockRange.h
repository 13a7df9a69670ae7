// The virtual clock counts time in int64 ticks, framesPerSecond * 1'000'000 of them a second: a
// scenario whose waits and frames add up to more would wrap the time around in the middle of a run.
// Parsing cannot tell, the frame rate being an option; this is checked once, before the first frame.
#pragma once

#include <optional>
#include <vector>

#include "platform/host/Scenario.h"

namespace host {

// The first line at which the run's time would leave the clock's range or pass `timeLimit` virtual
// seconds (the --time-limit option), or a `frame N` longer than any wait may be; nothing when the
// whole scenario fits.
std::optional<ScenarioError> checkFitsTheClock(const std::vector<ScenarioLine>& lines, int framesPerSecond,
                                               double timeLimit);

}  // namespace host
