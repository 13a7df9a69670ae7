// What the simulated services show over the app right now, with the keyboard's focus on the scene
// and on their faces, for the renderer.
#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Runtime.h"
#include "platform/host/OverlayState.h"
#include "platform/host/ServiceStack.h"

namespace host {

// `ring`: the colour the app gives the focus ring.
OverlayState overlaysOf(const platform::ServiceStack& services, const engine::Runtime& runtime, engine::Color ring);

}  // namespace host
