// Button actions that load a scene by its build number, without any advertisement, or quit the app.
#pragma once

#include <cstdint>

#include "platform/engine/ScriptOf.h"

class load_notad : public engine::ScriptOf<load_notad> {
 public:
  static const engine::ScriptType& scriptType();

  void LoadScene(std::int32_t level);
  void Exit();
};
