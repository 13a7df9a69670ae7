#include "app/PanelNavigation.h"

#include "state/SharedState.h"
#include "state/SharedState.h"

namespace app {

void PanelNavigation::Back(engine::SceneObject* scene) {
  for (engine::SceneObject* const* field : panels_) {
    if (*field != nullptr) (*field)->setActive(false);
  }
  if (scene != nullptr) scene->setActive(true);
}

void PanelNavigation::LoadScene(engine::SceneObject* scene) {
  state::AdsDemo::interIsShow = false;
  if (state::AdsDemo::ads) {
    owner_.startTask(loadScene(scene));
    state::AdsDemo::showInterstitial();
    state::AdsDemo::ads = false;
  } else {
    Back(scene);
    state::AdsDemo::ads = true;
  }
}

engine::FrameTask PanelNavigation::loadScene(engine::SceneObject* sc) {
  co_await engine::waitUntil([]() -> bool { return state::AdsDemo::interIsShow; });
  Back(sc);
  state::AdsDemo::interIsShow = false;
  co_await engine::waitSeconds(0.1);
}

void PanelNavigation::BackSkin() {
  if (state::SelectMod::SKIN < 1 || state::SelectMod::SKIN > 5) return;
  panel(Panel::skinVideo)->setActive(false);
  panel(panelOfSkin(state::SelectMod::SKIN))->setActive(true);
}

void PanelNavigation::showReadyPage() {
  for (int number = static_cast<int>(Panel::start); number < static_cast<int>(Panel::ready); ++number) {
    panel(static_cast<Panel>(number))->setActive(false);
  }
  panel(Panel::ready)->setActive(true);
  panel(Panel::skinVideo)->setActive(false);
  panel(Panel::installVideo)->setActive(false);
}

void PanelNavigation::showHomePanel() {
  panel(Panel::start)->setActive(false);
  panel(Panel::home)->setActive(true);
}

}  // namespace app
