#include "app/DialogBackKey.h"

#include "app/BackKeyPress.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

const engine::ScriptType& DialogBackKey::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<DialogBackKey>("DialogBackKey")
                                                   .reference("window", &DialogBackKey::window)
                                                   .optionalReference("backdrop", &DialogBackKey::backdrop)
                                                   .build();
  return table;
}

void DialogBackKey::onFrame() {
  if (window == nullptr || !window->object().activeInHierarchy() || !app::backKeyWentDown()) return;
  engine::Runtime::current().device().takeBackKey();
  window->object().setActive(false);
  if (backdrop != nullptr) backdrop->object().setActive(false);
}
