// What the simulated services show over the app right now, for the renderer.
#pragma once

#include "platform/engine/Device.h"
#include "platform/host/OverlayState.h"
#include "platform/host/ServiceStack.h"

namespace host {

OverlayState overlaysOf(const platform::ServiceStack& services, const engine::Device& device);

}  // namespace host
