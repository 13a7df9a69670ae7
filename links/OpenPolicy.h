// Opens the privacy-policy page of the configuration record in the browser.
#pragma once

#include "platform/engine/Script.h"

class OpenPolicy : public engine::Script {
 public:
  const engine::ScriptType& type() const override;
  void Click();
};
