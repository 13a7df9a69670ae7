// The keyboard on the simulated services' faces, which the app's scene does not hold: Tab and the
// arrows move a focus between the consent form's two choices, Enter and Space press the focused
// one; on an advertisement they reach its close control, and so does Escape, since it is shown.
#pragma once

#include "platform/engine/Runtime.h"
#include "platform/host/KeyNames.h"
#include "platform/host/OverlayState.h"
#include "platform/simulated/SimulatedAdvertising.h"
#include "platform/simulated/SimulatedConsent.h"

namespace host {

class FaceFocus {
 public:
  // The control that has the focus on the face up now; none until a key reached that face.
  FaceControl focused(const platform::SimulatedAdvertising& ads, const platform::SimulatedConsent& consent) const;
  // Whether a face is up and took the key; a focus move is a trace line (`focus` and the control).
  bool key(Key key, engine::Runtime& runtime, platform::SimulatedAdvertising& ads, platform::SimulatedConsent& consent);

 private:
  FaceControl chosen_{FaceControl::None};
};

}  // namespace host
