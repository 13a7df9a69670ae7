// The main scene loaded directly, without the splash screens, and run to its first panel.
#pragma once

#include <memory>

#include "app/AdsDemo.h"
#include "support/AppFixture.h"

namespace testing_support {

class MainSceneTest : public AppTest {
 protected:
  // Loads scene 2 and runs until the start-up road has shown s2 (14.5 s on the road without a form).
  void start(ServiceSettings settings = {});
  // Loads scene 2 and runs nothing yet.
  void load(ServiceSettings settings = {});
  RunningApp& app() { return *app_; }
  AdsDemo& controller() { return *app_->scene().findScript<AdsDemo>(); }
  engine::SceneObject* panel(int number) { return app_->scene().find("s" + std::to_string(number)); }
  bool showing(int number) { return panel(number)->activeInHierarchy(); }
  // The visible panels, as the state line lists them.
  std::string visiblePanels();

 private:
  std::unique_ptr<RunningApp> app_;
};

}  // namespace testing_support
