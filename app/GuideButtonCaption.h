// The caption of a guide's button says what its next press does: it gets the mod ready (fills that
// guide's bar) until the bar has completed once, and from then on, for the rest of the app's life as
// the page's own completion flag, it is the page's install label, which the page writes when its bar
// completes: a press then loads the guide scene, which hands the mod to the game.
#pragma once

#include <string>

#include "app/FlagCaption.h"

class GuideButtonCaption : public app::FlagCaption<GuideButtonCaption> {
 public:
  static const engine::ScriptType& scriptType();

  // The install-page script type whose completion decides: LoadFile, LoadFileMC_2 or LoadFileMC_3.
  std::string page;

 protected:
  // The bar completes while the button is in view: the caption changes in that same frame.
  const bool* followed() const override;
  void show() const override;
};
