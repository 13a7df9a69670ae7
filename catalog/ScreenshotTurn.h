// Turns a large screenshot to its neighbour, the mod's other screenshot: on a tap (`Turn`, bound to
// the picture's button) or on a sideways swipe across it, in either direction, as there are two.
// A swipe shorter than a finger's width is taken for a shaky tap and turns nothing.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"

class ScreenshotTurn : public engine::ScriptOf<ScreenshotTurn> {
 public:
  // In canvas pixels: 32 dp.
  static constexpr float kShortestSwipe = 48.0F;

  static const engine::ScriptType& scriptType();

  engine::Picture* neighbour{nullptr};

  void Turn();

 protected:
  void onBeginDrag() override;
  void onDrag(float dx, float dy) override;
  void onEndDrag() override;

 private:
  float sideways_{0};
};
