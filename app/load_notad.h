// Button actions that load a scene by its build number, without any advertisement, or quit the app.
#pragma once

#include <cstdint>

#include "platform/engine/Script.h"

class load_notad : public engine::Script {
 public:
  const engine::ScriptType& type() const override;

  void LoadScene(std::int32_t level);
  void Exit();
};
