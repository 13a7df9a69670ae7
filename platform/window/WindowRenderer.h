// Which SDL renderer draws the window. A GL driver without a GPU behind it draws on the CPU all the
// same, through a shader compiler and a pool of threads: for a canvas of labels and pictures that
// costs tens of megabytes and every present wakes the pool. SDL's own software renderer then draws
// the same frames straight into the window's memory.
#pragma once

#include <SDL2/SDL.h>

namespace host {

// Whether a GPU the user may open is there for GL to draw on (a render node in `nodes` that this
// user may read and write), and GL has not been told to draw in software.
bool gpuAvailable(const char* nodes = "/dev/dri");

// The window's renderer: the GPU's, synchronised with the display, when gpuAvailable(), else SDL's
// software renderer into the window's own memory. A renderer named in SDL_RENDER_DRIVER is SDL's
// choice, as SDL documents. Null, with SDL's error, when none can draw in the window.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

// Whether the renderer's presents wait for the display's refresh, so that they pace the frames.
bool presentsPaceFrames(SDL_Renderer* renderer);

}  // namespace host
