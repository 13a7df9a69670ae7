// Reads the scenario that the command line names (the shipped demo without one, standard input for
// "-"), parses it whole and checks that it fits the clock at the run's frame rate; on failure the
// message goes to stderr. Input that cannot be read (a directory, a closed standard input) is a
// failure, never an empty scenario.
#pragma once

#include <optional>
#include <vector>

#include "platform/host/Options.h"
#include "platform/host/Scenario.h"

namespace host {

std::optional<Scenario> loadScenario(const Options& options);

}  // namespace host
