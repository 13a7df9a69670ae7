// The buttons that pick a mod and a skin: they write the two shared numbers that hold the pick
// (state::SelectMod). Picking a skin also marks it as waiting for a rewarded video.
#pragma once

#include "platform/engine/ScriptOf.h"
#include "state/SharedState.h"

class SelectMod : public engine::ScriptOf<SelectMod> {
 public:
  static const engine::ScriptType& scriptType();

  void mod1();
  void mod2();
  void mod3();
  void mod4();
  void skin1();
  void skin2();
  void skin3();
  void skin4();
  void skin5();

 protected:
  void onStart() override;
};
