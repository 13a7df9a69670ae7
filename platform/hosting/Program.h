// The program around an app: checks the whole command line and scenario, then runs the app in the
// window host, or in the headless host with --headless or where there is no display. Declared below
// the hosts so that the composition root names it without seeing them; platform/program defines it.
#pragma once

#include "platform/hosting/AppDefinition.h"

namespace host {

// Returns the process exit code: 0, 1 when no window could be opened, 2 for bad input.
int runProgram(int argc, char** argv, const AppDefinition& app);

}  // namespace host
