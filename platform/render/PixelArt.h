// Pixel art drawn as pixel art: a picture made of square cells (an 8 x 8 block of the file per
// pixel of the art, say) is reduced to one pixel per cell, then drawn so that every cell becomes a
// square of the same whole number of the target's pixels, with nearest sampling, centred in its box.
#pragma once

#include <SDL2/SDL.h>

#include "platform/render/SdlHandles.h"

namespace render {

// The side of the picture's cells: the largest size whose grid every change of colour lies on (1
// for a picture that is not made of blocks).
int pixelArtCell(SDL_Surface* picture);

// The picture with one pixel per cell, in SDL_PIXELFORMAT_ARGB8888; null when no surface can be made.
SurfaceHandle onePixelPerCell(SDL_Surface* picture, int cell);

// The art, `width` x `height` cells, drawn in `box` (canvas pixels) on a target whose pixels are
// `scale` canvas pixels: each cell a whole number of target pixels, the largest that fits, or, for
// art larger than the box, a whole number of cells per target pixel; on a target smaller than the
// canvas where that would keep less than two thirds of the art's size on the canvas, that size.
// In canvas pixels, centred.
SDL_FRect fitPixelArt(int width, int height, const SDL_Rect& box, float scale);

// The art grown or shrunk by whole factors to exactly `width` x `height` pixels on the CPU, each
// pixel taken from the nearest cell, so that no renderer's stepping can make two cells differ.
SurfaceHandle scaledPixelArt(SDL_Surface* art, int width, int height);

}  // namespace render
