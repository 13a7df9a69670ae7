// Hands the chosen mod to the game when its scene starts: the scene that an install page's button
// loads once its bar is full, which the button's install label promised to install. The export and
// hand-off are the ones of `down` (its OpenFile1), run at the start instead of at a press.
#pragma once

#include "install/down.h"
#include "platform/engine/ScriptOf.h"

class InstallOnStart : public engine::ScriptOf<InstallOnStart, down> {
 public:
  static const engine::ScriptType& scriptType();

 protected:
  void onStart() override { OpenFile1(); }
};
