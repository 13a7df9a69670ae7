// The install bar's page says what is happening and what comes next: while the bar fills, its
// status reads "Preparing the mod…", and once the bar is full it says the mod is ready to install.
// The button under it is the controller's alone: its face keeps the theme's colour and its label
// changes only when the controller writes "INSTALL" at the bar's completion.
#pragma once

#include "captions/FlagCaption.h"
#include "platform/engine/Elements.h"

class InstallBarCaptions : public captions::FlagCaption<InstallBarCaptions> {
 public:
  static const engine::ScriptType& scriptType();

  engine::TextLabel* status{nullptr};

 protected:
  // The bar completes while the page is in view: the status changes in that same frame.
  const state::SharedField* followed() const override;
  void show() const override;
};
