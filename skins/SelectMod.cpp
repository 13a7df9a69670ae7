#include "skins/SelectMod.h"

#include "state/SaveSkinFields.h"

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

void SelectMod::onStart() { MOD = 1; }

void SelectMod::mod1() { MOD = 1; }
void SelectMod::mod2() { MOD = 2; }
void SelectMod::mod3() { MOD = 3; }
void SelectMod::mod4() { MOD = 4; }

void SelectMod::skin1() {
  SKIN = 1;
  state::SaveSkinFields::isSkin1 = true;
}
void SelectMod::skin2() {
  SKIN = 2;
  state::SaveSkinFields::isSkin2 = true;
}
void SelectMod::skin3() {
  SKIN = 3;
  state::SaveSkinFields::isSkin3 = true;
}
void SelectMod::skin4() {
  SKIN = 4;
  state::SaveSkinFields::isSkin4 = true;
}
void SelectMod::skin5() {
  SKIN = 5;
  state::SaveSkinFields::isSkin5 = true;
}
