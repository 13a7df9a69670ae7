// Puts the device-language version of a laid-out text on its object's label each time the object
// becomes active, so that the panels' fixed captions follow the language like the catalogue does.
#pragma once

#include <optional>
#include <string>

#include "catalog/Language.h"
#include "platform/engine/Script.h"

class LocalizedLabel : public engine::Script {
 public:
  LocalizedLabel() = default;
  explicit LocalizedLabel(app::LocalizedText text) : text_(text) {}
  const engine::ScriptType& type() const override;

  // The caption's name, as scene files give it.
  std::string caption;

 protected:
  void onBecameActive() override;

 private:
  std::optional<app::LocalizedText> text_;
};
