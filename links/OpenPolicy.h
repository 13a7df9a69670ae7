// Opens the privacy-policy page of the configuration record in the browser.
#pragma once

#include "platform/engine/ScriptOf.h"

class OpenPolicy : public engine::ScriptOf<OpenPolicy> {
 public:
  static const engine::ScriptType& scriptType();
  void Click();
};
