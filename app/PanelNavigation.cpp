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
  panel(Panel::skinVideo)->setActive(false);
  panel(panelOfSkin(state::SelectModFields::SKIN))->setActive(true);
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
