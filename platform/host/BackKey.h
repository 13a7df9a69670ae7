// The back key as a phone hands it out: to the service's face while one is up over the app (an
// advertisement, the consent form), as to the window on top, so that the app does not change the
// panel under it; otherwise to the app, in the next frame. Both hosts send the key through here.
#pragma once

#include "platform/engine/Device.h"
#include "platform/simulated/SimulatedAdvertising.h"
#include "platform/simulated/SimulatedConsent.h"

namespace host {

void pressBackKey(engine::Device& device, const platform::SimulatedAdvertising& ads,
                  const platform::SimulatedConsent& consent);

}  // namespace host
