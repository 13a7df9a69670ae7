// Where objects land in a right-to-left layout: every horizontal offset from a parent's centre is
// taken the other way at every level, vertical ones stay, and an object that is never mirrored keeps
// its own offset and those of everything under it while its parents' offsets are still mirrored.
#include <gtest/gtest.h>

#include "engine/EngineTest.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace {

// A row at x 100 holding a card at x 50 with a mark at x 10; and a row kept left to right at
// x -100 holding a star at x 30.
void layOut(engine::Scene& scene) {
  auto& row = scene.root().addChild("row", {300, 100}, {100, 200, 0});
  row.addChild("card", {100, 50}, {50, 0, 0}).addChild("mark", {10, 10}, {10, 5, 0});
  auto& kept = scene.root().addChild("kept", {300, 100}, {-100, -200, 0});
  kept.setMirroring(engine::Mirroring::Never);
  kept.addChild("star", {20, 20}, {30, 0, 0});
  auto& inside = row.addChild("keptInside", {40, 40}, {-60, 0, 0});
  inside.setMirroring(engine::Mirroring::Never);
  inside.addChild("dot", {4, 4}, {8, 0, 0});
}

class MirroredRectsTest : public testing_support::EngineTest {
 protected:
  void load(const char* language) {
    device.setLanguage(language);
    runtime.addScene(0, layOut);
    runtime.loadSceneNow(0);
  }
  // The centre of an object's rectangle, x from the canvas's centre line.
  float centreX(const char* name) {
    const engine::Rect rect = runtime.currentScene()->find(name)->canvasRect();
    return rect.x + rect.width / 2 - engine::kCanvasWidth / 2;
  }

};

TEST_F(MirroredRectsTest, LeftToRightOffsetsAddUp) {
  load("en");
  EXPECT_FLOAT_EQ(centreX("mark"), 160);
  EXPECT_FLOAT_EQ(centreX("star"), -70);
  EXPECT_FLOAT_EQ(centreX("dot"), 48);
  EXPECT_EQ(runtime.currentScene()->find("mark")->layoutDirection(), engine::LayoutDirection::LeftToRight);
}

TEST_F(MirroredRectsTest, RightToLeftMirrorsEveryLevelButWhatIsKept) {
  load("ar");
  EXPECT_FLOAT_EQ(centreX("mark"), -160);
  EXPECT_FLOAT_EQ(runtime.currentScene()->find("mark")->canvasRect().y, 480 - 205 - 5);
  // The kept row is a child of the canvas, so all of it keeps its offsets.
  EXPECT_FLOAT_EQ(centreX("star"), -70);
  // Kept inside a mirrored row: its own and its child's offsets stay, the row's is mirrored.
  EXPECT_FLOAT_EQ(centreX("dot"), -100 - 60 + 8);
  EXPECT_EQ(runtime.currentScene()->find("mark")->layoutDirection(), engine::LayoutDirection::RightToLeft);
  EXPECT_EQ(runtime.currentScene()->find("dot")->layoutDirection(), engine::LayoutDirection::LeftToRight);
}

}  // namespace
