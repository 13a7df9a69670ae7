// The rating prompt's close and store buttons, on the prompt's window.
#pragma once

#include "links/RatingWindow.h"
#include "platform/engine/ScriptOf.h"

class CloseRat : public engine::ScriptOf<CloseRat, RatingActions> {
 public:
  static const engine::ScriptType& scriptType();
};
