#include "catalog/SetScreen.h"

#include <string>

#include "catalog/ShowOne.h"
#include "platform/engine/Runtime.h"
#include "state/SharedState.h"

const engine::ScriptType& SetScreen::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<SetScreen>("SetScreen")
                                              .optionalReference("one", &SetScreen::one)
                                              .optionalReference("two", &SetScreen::two)
                                              .optionalReference("one1", &SetScreen::one1)
                                              .optionalReference("two1", &SetScreen::two1)
                                              .optionalReference("one2", &SetScreen::one2)
                                              .optionalReference("two2", &SetScreen::two2)
                                              .build();
  return table;
}

void SetScreen::onBecameActive() {
  catalog::showOnly({one, two, one1, two1, one2, two2}, state::SelectMod::MOD, 2);
  engine::logInfo(std::to_string(state::SelectMod::MOD));
}
