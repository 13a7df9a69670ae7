#include "skins/SetSkinImage.h"

#include <string>

#include "platform/engine/Runtime.h"
#include "skins/SelectMod.h"
#include "catalog/ShowOne.h"

const engine::ScriptType& SetSkinImage::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<SetSkinImage>("SetSkinImage")
                                              .reference("one", &SetSkinImage::one)
                                              .reference("one1", &SetSkinImage::one1)
                                              .reference("one2", &SetSkinImage::one2)
                                              .reference("one3", &SetSkinImage::one3)
                                              .reference("one4", &SetSkinImage::one4)
                                              .build();
  return table;
}

void SetSkinImage::onBecameActive() {
  catalog::showOnly({one, one1, one2, one3, one4}, state::SelectMod::SKIN);
  engine::logInfo(std::to_string(state::SelectMod::SKIN));
}
