#include "skins/Select1024.h"

#include "skins/SelectMod.h"
#include "catalog/ShowOne.h"

const engine::ScriptType& Select1024::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<Select1024>("Select1024")
                                              .reference("a1024", &Select1024::a1024)
                                              .reference("b1024", &Select1024::b1024)
                                              .reference("c1024", &Select1024::c1024)
                                              .build();
  return table;
}

void Select1024::onBecameActive() { catalog::showOnly({a1024, b1024, c1024}, state::SelectMod::MOD); }
