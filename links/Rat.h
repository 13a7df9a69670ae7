// Brings the rating prompt up the first time its own object is active.
#pragma once

#include "links/RatingWindow.h"
#include "platform/engine/ScriptOf.h"

class Rat : public engine::ScriptOf<Rat, RatingWindow> {
 public:
  static const engine::ScriptType& scriptType();

 protected:
  void onStart() override { setShown(true); }
};
