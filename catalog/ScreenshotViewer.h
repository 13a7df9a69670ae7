// A mod's screenshots seen large: a tap on one opens it over the page at the largest size of whole
// cells that fits, and the back arrow, the back key (through the dialog's back-key script) or
// `Close` shut it again. The large pictures are laid out beforehand, one per screenshot.
#pragma once

#include <vector>

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"

class ScreenshotViewer : public engine::ScriptOf<ScreenshotViewer> {
 public:
  static const engine::ScriptType& scriptType();

  std::vector<engine::Picture*> large;

  // Opens the viewer on `shown`, one of the large pictures, hiding the others.
  void Open(engine::SceneObject* shown);
  void Close();
};
