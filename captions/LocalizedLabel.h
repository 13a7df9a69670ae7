// Puts the device-language version of a laid-out text on its object's label each time the object
// becomes active, so that the panels' fixed captions follow the language like the catalogue does.
#pragma once

#include <string>

#include "platform/engine/ScriptOf.h"

class LocalizedLabel : public engine::ScriptOf<LocalizedLabel> {
 public:
  static const engine::ScriptType& scriptType();

  // The caption's name, as scene files give it.
  std::string caption;

 protected:
  void onBecameActive() override;
};
