// The loading dots of an animated image: three dots across its box that brighten one after another,
// drawn from the time alone, so that a shot at a given time of the virtual clock is always the same
// picture and the scene changes nothing while they move.
#pragma once

#include <SDL2/SDL.h>

#include "platform/engine/Color.h"
#include "platform/render/RoundedShapes.h"

namespace render {

// The opacity, 0 to 1, of dot `dot` (0, 1 or 2, from the start side) at `seconds` on the app's clock.
double loadingDotOpacity(int dot, double seconds);

// The dots, round and of the box's height, spread across the box from its start side.
void drawLoadingDots(RoundedShapes& shapes, const SDL_Rect& box, engine::Color color, double seconds, bool rightToLeft);

}  // namespace render
