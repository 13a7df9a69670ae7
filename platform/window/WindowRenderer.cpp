/*
 * Picks between two SDL renderers for a window: an accelerated one synchronised with the display,
 * tried when SDL's driver hint is set or the GPU probe succeeds, and the software one, which also
 * catches a failed accelerated attempt. The probe reads the environment first and the device
 * folder second. Because of that fallback, presentsPaceFrames asks the renderer itself which kind
 * was obtained.
 */
#include "platform/window/WindowRenderer.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace host {
namespace {

bool setTo(const char* variable, std::string_view value) {
  const char* set = std::getenv(variable);
  return set != nullptr && value == set;
}

bool glToldToDrawInSoftware() {
  const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  // An empty value, "0" and "false" count as not set; any other text, such as "1", means software.
  if (always != nullptr && *always != '\0' && std::string_view(always) != "0" && std::string_view(always) != "false") return true;
  return setTo("GALLIUM_DRIVER", "llvmpipe") || setTo("GALLIUM_DRIVER", "softpipe");
}

}  // namespace

bool gpuAvailable(const char* nodes) {
  if (glToldToDrawInSoftware()) return false;
  DIR* folder = opendir(nodes);
  if (folder == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(folder)) {
    if (std::strncmp(entry->d_name, "renderD", 7) != 0) continue;
    const std::string path = std::string(nodes) + "/" + entry->d_name;
    // A node this user may not open is passed over and the search goes on: with renderD128 refused
    // and renderD129 open, the answer is true.
    if (access(path.c_str(), R_OK | W_OK) == 0) {
      found = true;
      break;
    }
  }
  closedir(folder);
  return found;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if ((named != nullptr && *named != '\0') || gpuAvailable()) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
      return renderer;
    }
  }
  // Without this SDL would hand the software renderer's frames to GL to show, and GL would start
  // its driver for them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool presentsPaceFrames(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // SDL's software renderer names itself synchronised too, but its presents return at once.
  constexpr Uint32 kPaced = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & kPaced) == kPaced;
}

}  // namespace host
