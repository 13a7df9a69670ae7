#include "catalog/SetScreen.h"

#include <array>
#include <string>
#include <utility>

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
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
  const auto setShown = [](engine::Picture* picture, bool shown) {
    if (picture != nullptr) picture->object().setActive(shown);
  };
  for (engine::Picture* picture : {one, two, one1, two1, one2, two2}) setShown(picture, false);
  const std::array<std::pair<engine::Picture*, engine::Picture*>, 3> pairs{{{one, two}, {one1, two1}, {one2, two2}}};
  if (state::SelectMod::MOD >= 1 && state::SelectMod::MOD <= 3) {
    const auto& [first, second] = pairs[static_cast<std::size_t>(state::SelectMod::MOD - 1)];
    setShown(first, true);
    setShown(second, true);
  }
  engine::logInfo(std::to_string(state::SelectMod::MOD));
}
