// Shows the two screenshots of the chosen mod each time its object becomes active, hiding the other
// mods' pairs, and writes the chosen number to the log; references that are not set are skipped.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"

class SetScreen : public engine::ScriptOf<SetScreen> {
 public:
  static const engine::ScriptType& scriptType();
  engine::Picture* one{nullptr};
  engine::Picture* two{nullptr};
  engine::Picture* one1{nullptr};
  engine::Picture* two1{nullptr};
  engine::Picture* one2{nullptr};
  engine::Picture* two2{nullptr};

 protected:
  void onBecameActive() override;
};
