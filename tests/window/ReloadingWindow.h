// A window on a copy of the shipped scenes, for the tests that change the scene files and press
// F5: the window on the main scene, the error lines it writes, and the press that reads the scenes
// again.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"
#include "window/CopiedScenes.h"

namespace testing_support {

class ReloadingWindow : public AppTest {
 protected:
  ReloadingWindow() : app_(scenes_.app()) {}

  // Opens the window on the main scene, with its pictures from `assetsDir`.
  void open(const std::string& assetsDir) {
    options_.assetsDir = assetsDir;
    host_ = std::make_unique<host::WindowHost>(app_, options_);
    host_->runtime().log().addSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
    host_->runtime().loadSceneNow(2);
    host_->frame();
  }

  // F5 goes down, and the frames that read the scenes again and draw them run.
  void pressF5() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(host_->window());
    key.key.keysym.sym = SDLK_F5;
    SDL_PushEvent(&key);
    host_->frame();
    host_->frame();
  }

  CopiedScenes scenes_;
  host::AppDefinition app_;
  host::Options options_;
  std::unique_ptr<host::WindowHost> host_;
  std::vector<std::string> errors_;
};

}  // namespace testing_support
