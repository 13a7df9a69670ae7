// The loading dots of an animated image: three dots across its box, lit one after another in steps,
// drawn from the time alone, so that a shot at a given time of the virtual clock is always the same
// picture and the scene changes nothing while they move. Between two steps nothing changes, so a
// window need draw them only when a step begins.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/render/RoundedShapes.h"

namespace render {

// The step the dots are at, `seconds` on the app's clock: the dots look the same all through one.
std::int64_t loadingDotsStep(double seconds);
// When, on the app's clock, the step after the one at `seconds` begins.
double loadingDotsNextStep(double seconds);

// The opacity, 0 to 1, of dot `dot` (0, 1 or 2, from the start side) at `seconds` on the app's clock.
double loadingDotOpacity(int dot, double seconds);

// The dots, round and of the box's height, spread across the box from its start side.
void drawLoadingDots(RoundedShapes& shapes, const SDL_Rect& box, engine::Color color, double seconds, bool rightToLeft);

}  // namespace render
