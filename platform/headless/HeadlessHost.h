// The headless host: the app on a virtual clock with simulated services, driven by a scenario and
// telling everything it does as a trace on standard output.
#pragma once

#include <iosfwd>
#include <vector>

#include "platform/headless/Options.h"
#include "platform/headless/Scenario.h"

namespace host {

// Runs the scenario; returns the process exit code.
int runHeadless(const Options& options, const std::vector<ScenarioLine>& scenario, std::ostream& trace);

// Reads and parses the scenario named by the options (the shipped demo without one); on failure
// writes the message to stderr and returns nothing.
std::optional<std::vector<ScenarioLine>> loadScenario(const Options& options);

}  // namespace host
