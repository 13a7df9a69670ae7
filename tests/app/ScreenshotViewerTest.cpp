// A mod's screenshots open large over its page at a finger's tap, turn to the other one on a tap or
// a sideways swipe, and close with the viewer's back arrow or the back key, which then leaves the
// page where it was. Pressed through the pointer where the pictures are drawn.
#include <optional>
#include <string>

#include "platform/engine/PointerInput.h"
#include "skins/SelectMod.h"
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

class ScreenshotViewerTest : public MainSceneTest {
 protected:
  void openPageOf(int mod) {
    start();
    input_.emplace(app().runtime());
    state::SelectMod::MOD = mod;
    controller().Back(panel(5));
    app().frames(1);
  }
  void tapOn(const std::string& name) {
    const engine::Rect box = app().object(name).canvasRect();
    const float x = box.x + box.width / 2;
    const float y = box.y + box.height / 2;
    input_->press(x, y);
    input_->release(x, y);
    app().frames(1);
  }
  void swipeAcross(const std::string& name, float dx) {
    const engine::Rect box = app().object(name).canvasRect();
    const float x = box.x + box.width / 2;
    const float y = box.y + box.height / 2;
    input_->press(x, y);
    for (int step = 0; step < 4; ++step) input_->move(dx / 4, 0);
    input_->release(x + dx, y);
    app().frames(1);
  }
  bool shown(const std::string& name) { return app().object(name).activeInHierarchy(); }
  // Which of the mod's screenshots the viewer says it shows, as its count in view reads.
  std::string shownCount() {
    std::string counts;
    for (int mod = 1; mod <= 3; ++mod) {
      for (int shot = 1; shot <= 2; ++shot) {
        const std::string name = "mod" + std::to_string(mod) + "Screen" + std::to_string(shot) + "Count";
        if (shown(name)) counts += (counts.empty() ? "" : " ") + app().object(name).label()->text();
      }
    }
    return counts;
  }
  // The large screenshots in view, by name.
  std::string shownLarge() {
    std::string names;
    for (int mod = 1; mod <= 3; ++mod) {
      for (int shot = 1; shot <= 2; ++shot) {
        const std::string name = "mod" + std::to_string(mod) + "Screen" + std::to_string(shot) + "Large";
        if (shown(name)) names += (names.empty() ? "" : " ") + name;
      }
    }
    return names;
  }

  // Made for each run of the app, whose runtime it presses in.
  std::optional<engine::PointerInput> input_;
};

TEST_F(ScreenshotViewerTest, ATappedScreenshotOpensLargeAndTurnsToItsNeighbour) {
  openPageOf(2);
  ASSERT_FALSE(shown("screenViewer"));
  tapOn("mod2Screen2");
  ASSERT_TRUE(shown("screenViewer"));
  EXPECT_EQ(shownLarge(), "mod2Screen2Large");
  EXPECT_EQ(shownCount(), "2 / 2");
  EXPECT_GT(app().object("mod2Screen2Large").canvasRect().width, 3 * app().object("mod2Screen2").canvasRect().width);

  tapOn("mod2Screen2Large");
  EXPECT_EQ(shownLarge(), "mod2Screen1Large") << "a tap turns to the neighbour";
  EXPECT_EQ(shownCount(), "1 / 2") << "the count turns with the picture";
  swipeAcross("mod2Screen1Large", -120);
  EXPECT_EQ(shownLarge(), "mod2Screen2Large") << "a swipe to the left turns";
  swipeAcross("mod2Screen2Large", 120);
  EXPECT_EQ(shownLarge(), "mod2Screen1Large") << "a swipe to the right turns";
  swipeAcross("mod2Screen1Large", 20);
  EXPECT_EQ(shownLarge(), "mod2Screen1Large") << "a shaky tap turns nothing";
}

TEST_F(ScreenshotViewerTest, TheBackKeyAndTheArrowCloseTheViewerAndLeaveThePage) {
  for (const bool byKey : {true, false}) {
    openPageOf(1);
    tapOn("mod1Screen1");
    ASSERT_TRUE(shown("screenViewer"));
    if (byKey) {
      app().device().pressBackKeyForNextFrame();
      app().frames(2);
    } else {
      tapOn("screenViewerBackArrow");
    }
    EXPECT_FALSE(shown("screenViewer")) << (byKey ? "the back key" : "the arrow");
    EXPECT_EQ(visiblePanels(), "s5") << (byKey ? "the back key" : "the arrow") << " closes the viewer only";
    app().device().pressBackKeyForNextFrame();
    app().frames(2);
    EXPECT_EQ(visiblePanels(), "s3") << "the next back key goes back from the page";
  }
}

TEST_F(ScreenshotViewerTest, TheViewerKeepsThePageUnderItOutOfReach) {
  openPageOf(3);
  tapOn("mod3Screen1");
  ASSERT_TRUE(shown("screenViewer"));
  tapOn("modInstall");
  EXPECT_EQ(visiblePanels(), "s5");
  EXPECT_TRUE(shown("screenViewer"));
}

}  // namespace
