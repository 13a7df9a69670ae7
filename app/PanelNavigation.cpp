#include "app/PanelNavigation.h"

#include "state/AdsDemoFields.h"
#include "state/SelectModFields.h"

namespace app {

void PanelNavigation::Back(engine::SceneObject* scene) {
  for (engine::SceneObject* const* field : panels_) {
    if (*field != nullptr) (*field)->setActive(false);
  }
  if (scene != nullptr) scene->setActive(true);
}

void PanelNavigation::LoadScene(engine::SceneObject* scene) {
  state::AdsDemoFields::interIsShow = false;
  if (state::AdsDemoFields::ads) {
    owner_.startTask(loadScene(scene));
    state::AdsDemoFields::showInterstitial();
    state::AdsDemoFields::ads = false;
  } else {
    Back(scene);
    state::AdsDemoFields::ads = true;
  }
}

engine::FrameTask PanelNavigation::loadScene(engine::SceneObject* sc) {
  co_await engine::waitUntil([] { return state::AdsDemoFields::interIsShow; });
  Back(sc);
  state::AdsDemoFields::interIsShow = false;
  co_await engine::waitSeconds(0.1);
}

void PanelNavigation::BackSkin() {
  if (state::SelectModFields::SKIN < 1 || state::SelectModFields::SKIN > 5) return;
  panel(14)->setActive(false);
  panel(6 + state::SelectModFields::SKIN)->setActive(true);
}

void PanelNavigation::showReadyPage() {
  for (int number = 1; number <= 12; ++number) panel(number)->setActive(false);
  panel(13)->setActive(true);
  panel(14)->setActive(false);
  panel(15)->setActive(false);
}

void PanelNavigation::showHomePanel() {
  panel(1)->setActive(false);
  panel(2)->setActive(true);
}

}  // namespace app
