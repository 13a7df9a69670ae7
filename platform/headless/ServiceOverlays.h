// What the simulated services show over the app right now, for the renderer.
#pragma once

#include "platform/engine/Device.h"
#include "platform/render/Overlays.h"
#include "platform/services/SimulatedAdvertising.h"
#include "platform/services/SimulatedConsent.h"

namespace host {

render::OverlayState overlaysOf(const platform::SimulatedAdvertising& ads, const platform::SimulatedConsent& consent,
                                const engine::Device& device);

}  // namespace host
