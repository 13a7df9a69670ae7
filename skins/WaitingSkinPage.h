// A page of the rewarded skin save, a skin's panel or the skin's video page: leaving it ends every
// skin's wait, so that a video finished later pays for the skin on screen and never for one picked
// before. The video page (`shown` "chosenSkinWaits") makes the chosen skin wait again each time it
// is shown, so that "Save to Gallery" after "No, thanks" is paid by the next video.
#pragma once

#include <string>

#include "platform/engine/ScriptOf.h"

class WaitingSkinPage : public engine::ScriptOf<WaitingSkinPage> {
 public:
  static const engine::ScriptType& scriptType();

  // "chosenSkinWaits", or empty for a page that only ends the waits when it is left.
  std::string shown;

 protected:
  void onBecameActive() override;
  void onBecameInactive() override;
};
