// Reads the scenario that the command line names (the shipped demo without one, standard input for
// "-") and parses it whole; on failure the message goes to stderr.
#pragma once

#include <optional>
#include <vector>

#include "platform/host/Options.h"
#include "platform/host/Scenario.h"

namespace host {

std::optional<std::vector<ScenarioLine>> loadScenario(const Options& options);

}  // namespace host
