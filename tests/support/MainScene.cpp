#include "support/MainScene.h"

#include "app/Scenes.h"

namespace testing_support {

void MainSceneTest::load(ServiceSettings settings) {
  app_.reset();
  app_ = std::make_unique<RunningApp>(settings);
  host::addScenes(app_->runtime(), app::definition());
  app_->runtime().loadSceneNow(2);
}

void MainSceneTest::start(ServiceSettings settings) {
  load(settings);
  app_->runFor(15);
}

std::string MainSceneTest::visiblePanels() {
  std::string panels;
  for (int i = 1; i <= 15; ++i) {
    if (showing(i)) panels += (panels.empty() ? "s" : ",s") + std::to_string(i);
  }
  return panels;
}

}  // namespace testing_support
