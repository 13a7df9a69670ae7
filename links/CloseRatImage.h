// The same close and store actions as CloseRat, for a prompt whose window is an image of its own.
#pragma once

#include "links/RatingWindow.h"

class CloseRatImage : public RatingActions {
 public:
  const engine::ScriptType& type() const override;
};
