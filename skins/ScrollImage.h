// Moves a picture and its companion up or down while the person drags on it: one fixed step per drag
// event, whatever its size, upward for an upward movement and downward otherwise, within limits that
// are tested on the picture's position before the step.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"

class ScrollImage : public engine::ScriptOf<ScrollImage> {
 public:
  static constexpr float kUpperLimit = 300.0F;
  static constexpr float kLowerLimit = -250.0F;
  static constexpr float kPictureStep = 7.0F;
  static constexpr float kTextStep = 20.0F;

  static const engine::ScriptType& scriptType();
  engine::Picture* image{nullptr};
  engine::Picture* text{nullptr};
  bool takesDrags() const override { return true; }

 protected:
  void onDrag(float dx, float dy) override;
};
