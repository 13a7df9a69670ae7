// Shares the store link through Android's share sheet: a plain-text send intent with the link as
// its text, offered in a chooser titled "Share".
#pragma once

#include "platform/engine/ScriptOf.h"

class Share : public engine::ScriptOf<Share> {
 public:
  static const engine::ScriptType& scriptType();
  void OnShareClicked();
};
