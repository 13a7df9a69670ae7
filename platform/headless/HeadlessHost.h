// The headless host: the app on a virtual clock with simulated services, driven by a scenario and
// telling everything it does as a trace on standard output.
#pragma once

#include <iosfwd>
#include <vector>

#include "platform/host/Options.h"
#include "platform/host/Scenario.h"
#include "platform/hosting/AppDefinition.h"

namespace host {

// Runs the scenario; returns the process exit code. A trace that cannot be written ends the run with
// a message on stderr and exit 1 (or the scenario's own failure code).
int runHeadless(const AppDefinition& app, const Options& options, const std::vector<ScenarioLine>& scenario,
                std::ostream& trace);

}  // namespace host
