// Preloaded (LD_PRELOAD) by tools/bench.sh so that a window program's lifetime is the time to a
// presented frame without a change to the program: with MODCATALOG_EXIT_AFTER_PRESENTS=N set, the
// process ends right after its Nth SDL_RenderPresent has gone through (1 when N is not a number).
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const Present real = [] {
    Present found = nullptr;
    // SDL may have come with a module opened with its own local scope, where RTLD_NEXT does not look:
    // the library already loaded is asked by name.
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    void* symbol = sdl != nullptr ? dlsym(sdl, "SDL_RenderPresent") : nullptr;
    if (symbol == nullptr) std::abort();
    std::memcpy(&found, &symbol, sizeof found);
    return found;
  }();
  static const long wanted = [] {
    const char* value = std::getenv("MODCATALOG_EXIT_AFTER_PRESENTS");
    if (value == nullptr) return 0L;
    const long count = std::strtol(value, nullptr, 10);
    return count > 0 ? count : 1L;
  }();
  static long presented = 0;
  real(renderer);
  if (wanted > 0 && ++presented >= wanted) _exit(0);
}
