// The same close and store actions as CloseRat, for a prompt whose window is an image of its own.
#pragma once

#include "links/RatingWindow.h"
#include "platform/engine/ScriptOf.h"

class CloseRatImage : public engine::ScriptOf<CloseRatImage, RatingActions> {
 public:
  static const engine::ScriptType& scriptType();
};
