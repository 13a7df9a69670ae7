#include "skins/SaveSkin.h"

#include "platform/engine/SceneObject.h"

SaveSkin::SaveSkin() : ad(std::make_unique<InterstitialGate>()) {}

SaveSkin::~SaveSkin() = default;

const engine::ScriptType& SaveSkin::type() const {
  static const engine::ScriptType scriptType =
      engine::ScriptTypeBuilder<SaveSkin>("SaveSkin").reference("toast", &SaveSkin::toast).build();
  return scriptType;
}
