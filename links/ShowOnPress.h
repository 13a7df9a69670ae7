// Shows an object at a press: the home panel's rate button opens the rating prompt's backdrop and
// window with it, changing no panel.
#pragma once

#include "platform/engine/ScriptOf.h"

class ShowOnPress : public engine::ScriptOf<ShowOnPress> {
 public:
  static const engine::ScriptType& scriptType();

  void Show(engine::SceneObject* shown);
};
