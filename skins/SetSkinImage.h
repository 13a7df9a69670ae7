// Shows the picture of the chosen skin each time its object becomes active, hiding the others, and
// writes the chosen number to the log; no picture while no skin is chosen.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"

class SetSkinImage : public engine::ScriptOf<SetSkinImage> {
 public:
  static const engine::ScriptType& scriptType();
  engine::Picture* one{nullptr};
  engine::Picture* one1{nullptr};
  engine::Picture* one2{nullptr};
  engine::Picture* one3{nullptr};
  engine::Picture* one4{nullptr};

 protected:
  void onBecameActive() override;
};
