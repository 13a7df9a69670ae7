// The keyboard focus ring: a frame drawn around the focused control, a little away from its edge,
// so that it never covers the control's text and stands on what lies around the control. Where the
// control meets the canvas's edge the ring stays on the canvas, over the control's outer margin.
#pragma once

#include <SDL2/SDL.h>

#include "platform/engine/Color.h"

namespace render {

inline constexpr int kFocusRingGap = 2;
inline constexpr int kFocusRingWidth = 3;

// The ring's outer rectangle for a control's rectangle.
SDL_Rect focusRingBounds(const SDL_Rect& control);
void drawFocusRing(SDL_Renderer* target, const SDL_Rect& control, engine::Color color);

}  // namespace render
