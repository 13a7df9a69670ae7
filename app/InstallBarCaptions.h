// The install bar's page says what is happening and what comes next: while the bar fills, its
// status reads "Preparing the mod…" and its button asks the user to wait; once the bar is full the
// status says the mod is ready to install, and the button's own label ("INSTALL", written by the
// controller when the bar completes) is left as it is. While it waits the button wears the face of
// a secondary button with a muted label, so that it does not read as the page's action before the
// mod is ready (a press then asks for another video, as before).
#pragma once

#include "app/FlagCaption.h"
#include "platform/engine/Elements.h"

class InstallBarCaptions : public app::FlagCaption<InstallBarCaptions> {
 public:
  static const engine::ScriptType& scriptType();

  engine::TextLabel* status{nullptr};
  engine::TextLabel* button{nullptr};
  engine::Image* face{nullptr};

 protected:
  // The bar completes while the page is in view: the status changes in that same frame.
  const bool* followed() const override;
  void show() const override;

 private:
  void showButtonAs(bool waiting) const;
};
