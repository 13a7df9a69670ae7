// Where a key goes: to the simulated service's face while one is up over the app, as to the window
// on top; otherwise the back key to the app in the next frame and the others to the engine's
// keyboard focus. Both hosts send every key through here.
#pragma once

#include "platform/engine/Runtime.h"
#include "platform/host/KeyNames.h"

namespace platform {
class ServiceStack;
}

namespace host {

void pressKey(Key key, engine::Runtime& runtime, platform::ServiceStack& services);

}  // namespace host
