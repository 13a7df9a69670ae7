#include "catalog/ScreenshotTurn.h"

#include <cmath>

#include "platform/engine/SceneObject.h"

const engine::ScriptType& ScreenshotTurn::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<ScreenshotTurn>("ScreenshotTurn")
                                              .reference("neighbour", &ScreenshotTurn::neighbour)
                                              .handler("Turn", &ScreenshotTurn::Turn)
                                              .build();
  return table;
}

void ScreenshotTurn::Turn() {
  if (neighbour == nullptr) return;
  neighbour->object().setActive(true);
  object()->setActive(false);
}

void ScreenshotTurn::onBeginDrag() { sideways_ = 0; }

void ScreenshotTurn::onDrag(float dx, float) { sideways_ += dx; }

void ScreenshotTurn::onEndDrag() {
  if (std::fabs(sideways_) >= kShortestSwipe) Turn();
  sideways_ = 0;
}
