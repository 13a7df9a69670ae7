// Each panel's first showing in the window against its second, from the press that shows it to the
// end of the frame that presents it whole, on the window's own renderer (GL where there is one, not
// waiting for the display's refresh): the
// window starts on the main scene, rests on its loading panel for as long as it draws ahead, then
// visits every panel twice, home between. The resident memory at home before the visits, and after
// them all. One line a panel and one for each memory figure, for tools/bench.sh:
//   resident_at_home_kib=N
//   visit PANEL first_us=N second_us=N
//   resident_kib=N
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/AdsDemo.h"
#include "app/Scenes.h"
#include "platform/InstallPaths.h"
#include "platform/engine/SceneObject.h"
#include "platform/window/WindowHost.h"
#include "skins/SelectMod.h"

namespace {

long residentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Shows the panel as a press of a button bound to the controller's Back does, and runs frames until
// one presents it; the microseconds from the press to the end of that frame.
double show(host::WindowHost& window, const std::string& name) {
  engine::Scene& scene = *window.runtime().currentScene();
  engine::SceneObject* panel = scene.find(name);
  const auto start = std::chrono::steady_clock::now();
  scene.findScript<AdsDemo>()->Back(panel);
  for (int frames = 1;; ++frames) {
    window.frame();
    if (window.drewLastFrame() && panel->activeInHierarchy()) break;
    if (frames == 600) throw std::runtime_error(name + " was not shown in 600 frames");
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: modcatalog_window_visits DATA_DIR\n";
    return 2;
  }
  // Without waiting for the display's refresh, which would add up to a refresh interval to every
  // showing whatever it cost.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  host::AppDefinition app = app::definition();
  app.firstScene = 2;
  host::Options options;
  options.dataDir = argv[1];
  options.assetsDir = platform::install_paths::assetsDir();
  host::WindowHost window(app, options);
  // The loading panel, as long as the window draws ahead on it (a few seconds at the most).
  const auto rest = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  while (std::chrono::steady_clock::now() < rest) {
    window.frame();
    window.idle();
  }
  state::SelectMod::MOD = 1;
  state::SelectMod::SKIN = 1;
  show(window, "s2");
  std::printf("resident_at_home_kib=%ld\n", residentKib());
  for (int number = 3; number <= 15; ++number) {
    const std::string panel = "s" + std::to_string(number);
    const double first = show(window, panel);
    show(window, "s2");
    const double second = show(window, panel);
    show(window, "s2");
    std::printf("visit %s first_us=%.0f second_us=%.0f\n", panel.c_str(), first, second);
  }
  std::printf("resident_kib=%ld\n", residentKib());
  return 0;
}
