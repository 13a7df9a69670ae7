// What the two splash scripts share: once per process, while the script's counter still holds its
// initial value, a task that waits five seconds, moves the counter on and loads the next scene. A
// splash scene shown again later has no timer and stays until a button acts.
#pragma once

#include <cstdint>

#include "platform/engine/Script.h"
#include "state/Shared.h"

namespace app {

struct SplashTimer {
  // The script's process-wide counter and the value that lets its timer run.
  state::Number& counter;
  std::int32_t initialValue;
  // The value the counter is set to just before the next scene is loaded, and that scene's number.
  std::int32_t valueWhenDone;
  int nextScene;
};

// Starts the splash task on `owner` when the counter holds its initial value; otherwise does nothing.
void startSplashTimer(const engine::Script& owner, SplashTimer timer);

}  // namespace app
