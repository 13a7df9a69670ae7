// The back key dismisses a dialog first, as on a phone: while the dialog's window is shown, the key
// hides the window and its backdrop and is taken, so no panel's back key changes the panel under
// it. It must come before the panels' back keys in the scene, whose steps run in tree order.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"

class DialogBackKey : public engine::ScriptOf<DialogBackKey> {
 public:
  static const engine::ScriptType& scriptType();

  engine::Image* window{nullptr};
  engine::Image* backdrop{nullptr};

 protected:
  void onFrame() override;
};
