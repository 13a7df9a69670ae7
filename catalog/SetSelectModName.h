// Names the three mods on the mod list, once, the first time its object is active: a mod whose name
// switch in the configuration record is "1" gets its English title, any other keeps its laid-out text.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"

class SetSelectModName : public engine::ScriptOf<SetSelectModName> {
 public:
  static const engine::ScriptType& scriptType();
  engine::TextLabel* Name1{nullptr};
  engine::TextLabel* Name2{nullptr};
  engine::TextLabel* Name3{nullptr};

 protected:
  void onStart() override;
};
