#include "platform/render/FocusRing.h"

#include <algorithm>

#include "platform/engine/Geometry.h"

namespace render {

SDL_Rect focusRingBounds(const SDL_Rect& control) {
  constexpr int kOut = kFocusRingGap + kFocusRingWidth;
  const int left = std::max(0, control.x - kOut);
  const int top = std::max(0, control.y - kOut);
  const int right = std::min(engine::kCanvasPixelWidth, control.x + control.w + kOut);
  const int bottom = std::min(engine::kCanvasPixelHeight, control.y + control.h + kOut);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void drawFocusRing(SDL_Renderer* target, const SDL_Rect& control, engine::Color color) {
  const SDL_Rect outer = focusRingBounds(control);
  if (outer.w <= 2 * kFocusRingWidth || outer.h <= 2 * kFocusRingWidth) return;
  const SDL_Rect sides[] = {
      {outer.x, outer.y, outer.w, kFocusRingWidth},
      {outer.x, outer.y + outer.h - kFocusRingWidth, outer.w, kFocusRingWidth},
      {outer.x, outer.y + kFocusRingWidth, kFocusRingWidth, outer.h - 2 * kFocusRingWidth},
      {outer.x + outer.w - kFocusRingWidth, outer.y + kFocusRingWidth, kFocusRingWidth, outer.h - 2 * kFocusRingWidth},
  };
  SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
  SDL_RenderFillRects(target, sides, 4);
}

}  // namespace render
