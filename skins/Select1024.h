// Shows the large preview of the chosen mod each time its object becomes active; no preview for a
// choice outside the three mods.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"

class Select1024 : public engine::ScriptOf<Select1024> {
 public:
  static const engine::ScriptType& scriptType();
  engine::Picture* a1024{nullptr};
  engine::Picture* b1024{nullptr};
  engine::Picture* c1024{nullptr};

 protected:
  void onBecameActive() override;
};
