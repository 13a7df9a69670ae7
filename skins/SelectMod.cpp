#include "skins/SelectMod.h"

#include "state/SharedState.h"

const engine::ScriptType& SelectMod::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<SelectMod>("SelectMod")
                                              .handler("mod1", &SelectMod::mod1)
                                              .handler("mod2", &SelectMod::mod2)
                                              .handler("mod3", &SelectMod::mod3)
                                              .handler("mod4", &SelectMod::mod4)
                                              .handler("skin1", &SelectMod::skin1)
                                              .handler("skin2", &SelectMod::skin2)
                                              .handler("skin3", &SelectMod::skin3)
                                              .handler("skin4", &SelectMod::skin4)
                                              .handler("skin5", &SelectMod::skin5)
                                              .build();
  return table;
}

void SelectMod::onStart() { state::SelectMod::MOD = 1; }

void SelectMod::mod1() { state::SelectMod::MOD = 1; }
void SelectMod::mod2() { state::SelectMod::MOD = 2; }
void SelectMod::mod3() { state::SelectMod::MOD = 3; }
void SelectMod::mod4() { state::SelectMod::MOD = 4; }

void SelectMod::skin1() {
  state::SelectMod::SKIN = 1;
  state::SaveSkin::isSkin1 = true;
}
void SelectMod::skin2() {
  state::SelectMod::SKIN = 2;
  state::SaveSkin::isSkin2 = true;
}
void SelectMod::skin3() {
  state::SelectMod::SKIN = 3;
  state::SaveSkin::isSkin3 = true;
}
void SelectMod::skin4() {
  state::SelectMod::SKIN = 4;
  state::SaveSkin::isSkin4 = true;
}
void SelectMod::skin5() {
  state::SelectMod::SKIN = 5;
  state::SaveSkin::isSkin5 = true;
}
