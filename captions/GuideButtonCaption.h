// The caption of a guide's button says what its next press does: it gets the mod ready (fills that
// guide's bar) until the bar has completed once. The page writes its install label when its bar
// completes, and that label stays as it was picked then: a press from then on loads the guide
// scene. A button made after the page's bar completed, on a later visit of the scene, has no label
// of the page's, and gets the install label once, as it first shows.
#pragma once

#include <string>

#include "captions/FlagCaption.h"

class GuideButtonCaption : public captions::FlagCaption<GuideButtonCaption> {
 public:
  static const engine::ScriptType& scriptType();

  // The install-page script type whose completion decides: LoadFile, LoadFileMC_2 or LoadFileMC_3.
  std::string page;

 protected:
  // The bar completes while the button is in view: the caption changes in that same frame.
  const state::SharedField* followed() const override;
  void show() const override;
};
