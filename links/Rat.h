// Brings the rating prompt up the first time its own object is active.
#pragma once

#include "links/RatingWindow.h"

class Rat : public RatingWindow {
 public:
  const engine::ScriptType& type() const override;

 protected:
  void onStart() override { setShown(true); }
};
