// Puts the chosen mod's first description paragraph, in the device language, on its label each
// time its object becomes active; a choice outside the three mods leaves the label as it was.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/Script.h"

class SetAbout1 : public engine::Script {
 public:
  static const engine::ScriptType& scriptType();
  const engine::ScriptType& type() const override { return scriptType(); }
  engine::TextLabel* AboutMode{nullptr};

 protected:
  void onBecameActive() override;
};
