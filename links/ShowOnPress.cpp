#include "links/ShowOnPress.h"

#include "platform/engine/SceneObject.h"

const engine::ScriptType& ShowOnPress::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<ShowOnPress>("ShowOnPress").handler("Show", &ShowOnPress::Show).build();
  return table;
}

void ShowOnPress::Show(engine::SceneObject* shown) {
  if (shown != nullptr) shown->setActive(true);
}
