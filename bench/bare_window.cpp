// The least a program can do to show a frame in a window as the window host does: SDL's video, a
// window of the same size and flags, a renderer with the same preferences, one cleared frame
// presented. tools/bench.sh times the app's first presented frame against this one's.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/window/WindowRenderer.h"

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "modcatalog_bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect usable{0, 0, 540, 960};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::clamp(usable.h * 9 / 10, 320, 960);
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 540 / 960,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    std::fprintf(stderr, "modcatalog_bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer = host::createWindowRenderer(window);
  if (renderer == nullptr) {
    std::fprintf(stderr, "modcatalog_bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer, 540, 960);
  SDL_SetRenderDrawColor(renderer, 24, 32, 44, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) break;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
