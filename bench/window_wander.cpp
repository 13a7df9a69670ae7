// A person's presses in the window for a while on the real clock (ten minutes unless told): a tap on
// one of the buttons in view, the back key now and then, an advertisement closed once it may be, and
// a moment's look at what came. Prints the resident memory at each minute, and how many of the
// frames the window presented showed the same pixels as the one before (read back from the window,
// where its renderer keeps the frame after presenting it, as SDL's software one does), for
// tools/bench.sh:
//   wander_resident minute=N kib=N
//   wander_presents=N identical=N
// The opener on the PATH is one that only succeeds, so that no browser or file manager opens.
#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/Scenes.h"
#include "platform/InstallPaths.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Overlays.h"
#include "platform/simulated/SimulatedAdvertising.h"
#include "platform/window/WindowHost.h"
#include "window/WindowPresses.h"

namespace {

using Clock = std::chrono::steady_clock;

long residentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void visibleButtons(engine::SceneObject& object, std::vector<engine::SceneObject*>& found) {
  if (!object.activeSelf()) return;
  if (object.button() != nullptr) found.push_back(&object);
  for (const auto& child : object.children()) visibleButtons(*child, found);
}

Uint32 nudge(Uint32 interval, void*);

// The window's frames, counted where they presented, and compared with the frame presented before.
class PresentWatch {
 public:
  explicit PresentWatch(host::WindowHost& window) : window_(window) {
    SDL_RendererInfo info{};
    keepsFrames_ = SDL_GetRendererInfo(window.renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  void frame() {
    window_.frame();
    if (!window_.drewLastFrame()) return;
    ++presents_;
    if (!keepsFrames_) return;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(window_.renderer(), &width, &height);
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The whole window, bars beside the canvas included: read back at one pixel a pixel.
    SDL_RenderSetLogicalSize(window_.renderer(), 0, 0);
    SDL_RenderSetScale(window_.renderer(), 1, 1);
    const bool read = SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width * 4) == 0;
    SDL_RenderSetLogicalSize(window_.renderer(), engine::kCanvasPixelWidth, engine::kCanvasPixelHeight);
    if (!read) return;
    const std::size_t hash = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(Uint32)));
    if (hash == lastHash_) ++identical_;
    lastHash_ = hash;
  }
  // Frames on the real clock, paced as the window paces them, for `seconds`; a still window, which
  // sleeps until input, is woken a few times a second as a moving mouse would.
  void look(double seconds) {
    const SDL_TimerID nudges = SDL_AddTimer(100, nudge, nullptr);
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < until) {
      frame();
      window_.idle();
    }
    SDL_RemoveTimer(nudges);
  }
  long presents() const { return presents_; }
  std::string identical() const { return keepsFrames_ ? std::to_string(identical_) : std::string("unknown"); }

 private:
  host::WindowHost& window_;
  bool keepsFrames_{false};
  std::vector<Uint32> pixels_;
  std::size_t lastHash_{0};
  long presents_{0};
  long identical_{0};
};

Uint32 nudge(Uint32 interval, void*) {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
  return interval;
}

// An opener that only succeeds, first on the PATH.
void quietDesktop(const std::string& folder) {
  const std::string opener = folder + "/xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
  ::chmod(opener.c_str(), 0755);
  ::setenv("PATH", folder.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: modcatalog_window_wander DATA_DIR [SECONDS]\n";
    return 2;
  }
  const std::string data = argv[1];
  const double seconds = argc == 3 ? std::strtod(argv[2], nullptr) : 600;
  if (!(seconds > 0)) {
    std::cerr << "modcatalog_window_wander: SECONDS must be a positive number\n";
    return 2;
  }
  const std::string programs = data + "/programs";
  ::mkdir(programs.c_str(), 0700);
  quietDesktop(programs);
  host::AppDefinition app = app::definition();
  host::Options options;
  options.dataDir = data;
  options.assetsDir = platform::install_paths::assetsDir();
  host::WindowHost window(app, options);
  PresentWatch watch(window);
  auto& ads = dynamic_cast<platform::SimulatedAdvertising&>(platform::advertising());
  std::mt19937 random(7);
  const auto start = Clock::now();
  int minute = 0;
  while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
    if (ads.showing()) {
      // A rewarded video may be closed only once it has played: the cross is pressed after a while.
      watch.look(std::uniform_real_distribution<double>(0.5, 6)(random));
      testing_support::pressAtCentre(window, render::overlay_layout::closeButton);
    } else if (std::uniform_int_distribution<int>(0, 9)(random) == 0) {
      testing_support::pushKey(window, SDLK_ESCAPE);
    } else {
      std::vector<engine::SceneObject*> buttons;
      if (engine::Scene* scene = window.runtime().currentScene()) visibleButtons(scene->root(), buttons);
      std::erase_if(buttons, [](const engine::SceneObject* button) { return !button->activeInHierarchy(); });
      if (!buttons.empty()) {
        const engine::Rect box = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)]->canvasRect();
        const float x = box.x + box.width / 2;
        const float y = box.y + box.height / 2;
        testing_support::pushButtonEvent(window, SDL_MOUSEBUTTONDOWN, x, y);
        watch.frame();
        testing_support::pushButtonEvent(window, SDL_MOUSEBUTTONUP, x, y);
      }
    }
    watch.look(std::uniform_real_distribution<double>(0.2, 1.5)(random));
    if (window.runtime().device().quitRequested()) {
      std::cerr << "modcatalog_window_wander: the app quit at a back key; the run stops there\n";
      break;
    }
    if (Clock::now() - start >= std::chrono::minutes(minute + 1)) {
      ++minute;
      std::printf("wander_resident minute=%d kib=%ld\n", minute, residentKib());
      std::fflush(stdout);
    }
  }
  std::printf("wander_presents=%ld identical=%s\n", watch.presents(), watch.identical().c_str());
  return 0;
}
