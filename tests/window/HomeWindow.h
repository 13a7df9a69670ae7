// The app's window on the main scene's home panel, for the window tests that press, click and key
// through it: the host, the controller, and what is shown.
#pragma once

#include <memory>

#include "app/AdsDemo.h"
#include "app/Scenes.h"
#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"

namespace testing_support {

class HomeWindow : public AppTest {
 protected:
  HomeWindow() { open(); }

  // Opens the window anew, on the main scene with its home panel shown.
  void open() {
    host.reset();
    options.assetsDir = MODCATALOG_TEST_ASSETS;
    host = std::make_unique<host::WindowHost>(app::definition(), options);
    host->runtime().loadSceneNow(2);
    host->frame();
    controller = host->runtime().currentScene()->findScript<AdsDemo>();
    controller->Back(scene().find("s2"));
    host->frame();
  }

  engine::Scene& scene() { return *host->runtime().currentScene(); }
  bool showing(const char* panel) { return scene().find(panel)->activeInHierarchy(); }

  host::Options options;
  std::unique_ptr<host::WindowHost> host;
  AdsDemo* controller{nullptr};
};

}  // namespace testing_support
