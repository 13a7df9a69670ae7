// Every control of the main scene can be reached by a finger where it is shown, and none under the
// rating prompt can: a layout in which one control covers another, or the prompt lets a touch
// through to the panel under it, fails here, whatever panel it is on. And every control of every
// scene is big enough for a finger: its hit area, the object that carries the button, is at least
// 48 dp each way (72 px at the canvas's 1.5 px a dp), whatever the drawn part inside it.
#include <functional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "links/Stars.h"
#include "platform/engine/PointerInput.h"
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

void collectShownButtons(engine::SceneObject& object, std::vector<engine::SceneObject*>& found) {
  if (!object.activeSelf()) return;
  if (object.button() != nullptr) found.push_back(&object);
  for (const auto& child : object.children()) collectShownButtons(*child, found);
}

bool onPrompt(const engine::SceneObject& object) {
  for (const engine::SceneObject* node = &object; node != nullptr; node = node->parent()) {
    if (node->name() == "ratingWindow") return true;
  }
  return false;
}

class TouchReachTest : public MainSceneTest {
 protected:
  std::vector<engine::SceneObject*> shownButtons() {
    std::vector<engine::SceneObject*> found;
    collectShownButtons(app().scene().root(), found);
    return found;
  }
  void openPrompt() {
    app().object("ratingWindow").setActive(true);
    app().object("ratingBackdrop").setActive(true);
  }
  void closePrompt() {
    app().object("ratingWindow").setActive(false);
    app().object("ratingBackdrop").setActive(false);
  }
};

TEST_F(TouchReachTest, EveryShownControlOfEveryPanelIsReachable) {
  start();
  for (int number = 1; number <= 15; ++number) {
    controller().Back(panel(number));
    const auto buttons = shownButtons();
    if (number > 2) {
      EXPECT_FALSE(buttons.empty()) << "s" << number;
    }
    for (const engine::SceneObject* button : buttons) {
      const auto refusal = engine::touchRefusal(*button);
      EXPECT_FALSE(refusal.has_value()) << "s" << number << ": " << button->name() << " is covered by "
                                        << (refusal ? refusal->by.name() : "");
    }
  }
}

TEST_F(TouchReachTest, UnderTheRatingPromptOnlyThePromptsOwnControlsAreReachable) {
  start();
  for (int number = 1; number <= 15; ++number) {
    controller().Back(panel(number));
    openPrompt();
    for (const engine::SceneObject* button : shownButtons()) {
      const bool reachable = !engine::touchRefusal(*button).has_value();
      EXPECT_EQ(reachable, onPrompt(*button)) << "s" << number << ": " << button->name();
    }
    closePrompt();
  }
}

TEST_F(TouchReachTest, ALitStarCoversItsPlainTwinAndTheActionShownIsReachable) {
  start();
  openPrompt();
  app().scene().findScript<Stars>()->Market2();
  for (const char* plain : {"star1", "star2", "star3", "star4", "star5"}) {
    const auto refusal = engine::touchRefusal(app().object(plain));
    ASSERT_TRUE(refusal.has_value()) << plain;
    EXPECT_EQ(refusal->by.name(), std::string(plain) + plain[4]) << plain;
  }
  for (const char* reachable : {"star11", "star55", "ratingMarket", "ratingDismiss"}) {
    EXPECT_FALSE(engine::touchRefusal(app().object(reachable)).has_value()) << reachable;
  }
}

TEST(TouchSizeTest, EveryControlOfEverySceneIsAtLeastFortyEightDpEachWay) {
  constexpr float kLeastHitPixels = 72;
  for (const auto& [number, layout] : app::definition().scenes) {
    testing_support::resetSharedState();
    testing_support::RunningApp app;
    host::addScenes(app.runtime(), app::definition());
    app.runtime().loadSceneNow(number);
    std::vector<engine::SceneObject*> controls;
    const std::function<void(engine::SceneObject&)> collect = [&](engine::SceneObject& object) {
      if (object.button() != nullptr) controls.push_back(&object);
      for (const auto& child : object.children()) collect(*child);
    };
    collect(app.scene().root());
    for (const engine::SceneObject* control : controls) {
      const engine::Rect hit = control->canvasRect();
      EXPECT_GE(hit.width, kLeastHitPixels) << "scene " << number << ": " << control->name() << " is " << hit.width << " px wide";
      EXPECT_GE(hit.height, kLeastHitPixels) << "scene " << number << ": " << control->name() << " is " << hit.height << " px high";
    }
  }
}

}  // namespace
