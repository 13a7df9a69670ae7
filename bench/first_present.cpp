// Preloaded (LD_PRELOAD) by tools/bench.sh so that a window program's lifetime is the time to its
// first frame on screen without a change to the program: with MODCATALOG_EXIT_AT_FIRST_PRESENT set,
// the process ends right after its first SDL_RenderPresent has gone through.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const Present real = [] {
    Present found = nullptr;
    void* symbol = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    std::memcpy(&found, &symbol, sizeof found);
    return found;
  }();
  real(renderer);
  if (std::getenv("MODCATALOG_EXIT_AT_FIRST_PRESENT") != nullptr) _exit(0);
}
