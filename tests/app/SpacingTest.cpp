// The main scene's spacing, checked on every panel as it is shown: one scale, multiples of 4 dp
// (6 px at the canvas's 1.5 px a dp), for every vertical gap between things stacked in a column,
// and none under 8 dp; equal gaps between the controls of one column; the content of every page
// starting the same distance under its bar; and one primary button on each panel.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/Palette.h"
#include "skins/SelectMod.h"
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

constexpr float kStep = 6;         // 4 dp
constexpr float kSmallestGap = 12;  // 8 dp
constexpr float kUnderTheBar = 24;  // 16 dp
constexpr float kBarHeight = 96;

bool overlapsAcross(const engine::Rect& a, const engine::Rect& b) { return a.x < b.x + b.width && b.x < a.x + a.width; }
bool overlapsDown(const engine::Rect& a, const engine::Rect& b) { return a.y < b.y + b.height && b.y < a.y + a.height; }

std::vector<const engine::SceneObject*> shownChildren(const engine::SceneObject& parent) {
  std::vector<const engine::SceneObject*> shown;
  for (const auto& child : parent.children()) {
    const engine::Rect box = child->canvasRect();
    if (child->activeSelf() && box.width > 0 && box.height > 0) shown.push_back(child.get());
  }
  return shown;
}

class SpacingTest : public MainSceneTest {
 protected:
  // Every panel past the splash, with a mod and a skin chosen so that their pictures are shown.
  template <class Check>
  void onEveryPanel(Check check) {
    start();
    state::SelectMod::MOD = 2;
    state::SelectMod::SKIN = 3;
    for (int number = 2; number <= 15; ++number) {
      controller().Back(panel(number));
      app().frames(1);
      check("s" + std::to_string(number), *panel(number));
    }
  }
};

// Under each thing in a column, the nearest thing above it that it lines up with: the gap between
// them is on the scale. Checked among the children of every shown object, the panel's own included.
void checkGapsBelow(const std::string& where, const engine::SceneObject& parent) {
  const auto shown = shownChildren(parent);
  for (const engine::SceneObject* below : shown) {
    const engine::Rect lower = below->canvasRect();
    float nearest = -1;
    const engine::SceneObject* above = nullptr;
    for (const engine::SceneObject* other : shown) {
      const engine::Rect upper = other->canvasRect();
      if (other == below || !overlapsAcross(upper, lower) || overlapsDown(upper, lower) || upper.y > lower.y) continue;
      if (upper.y + upper.height > nearest) {
        nearest = upper.y + upper.height;
        above = other;
      }
    }
    if (above != nullptr) {
      const float gap = lower.y - nearest;
      EXPECT_GE(gap, kSmallestGap) << where << ": " << below->name() << " under " << above->name();
      EXPECT_EQ(std::fmod(gap, kStep), 0.0F) << where << ": " << below->name() << " is " << gap << " px under "
                                             << above->name();
    }
  }
  for (const engine::SceneObject* child : shown) checkGapsBelow(where, *child);
}

TEST_F(SpacingTest, EveryGapInAColumnIsOnTheScale) {
  onEveryPanel([](const std::string& where, const engine::SceneObject& panel) { checkGapsBelow(where, panel); });
}

TEST_F(SpacingTest, TheControlsOfAColumnStandEquallyApart) {
  onEveryPanel([](const std::string& where, const engine::SceneObject& panel) {
    std::vector<const engine::SceneObject*> controls;
    for (const engine::SceneObject* child : shownChildren(panel)) {
      if (child->button() != nullptr) controls.push_back(child);
    }
    std::ranges::sort(controls, [](auto* a, auto* b) { return a->canvasRect().y < b->canvasRect().y; });
    std::vector<float> gaps;
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
      const engine::Rect upper = controls[i]->canvasRect();
      const engine::Rect lower = controls[i + 1]->canvasRect();
      if (upper.x != lower.x || upper.width != lower.width) continue;
      gaps.push_back(lower.y - upper.y - upper.height);
      EXPECT_EQ(gaps.back(), gaps.front()) << where << ": " << controls[i + 1]->name() << " under " << controls[i]->name();
    }
  });
}

// The lists and the pages start their content one step under the bar; the skin panels, whose
// drag area takes most of the height, start it at the smallest gap, so that the hint under the
// area has the same room.
TEST_F(SpacingTest, EveryPagesContentStartsTheSameDistanceUnderItsBar) {
  onEveryPanel([](const std::string& where, const engine::SceneObject& panel) {
    if (where == "s2") return;
    float top = 1e9F;
    for (const engine::SceneObject* child : shownChildren(panel)) {
      const engine::Rect box = child->canvasRect();
      if (box.y >= kBarHeight) top = std::min(top, box.y);
    }
    const std::vector<std::string> skinPanels{"s7", "s8", "s9", "s10", "s11"};
    const bool skinPanel = std::ranges::find(skinPanels, where) != skinPanels.end();
    EXPECT_EQ(top - kBarHeight, skinPanel ? kSmallestGap : kUnderTheBar) << where;
  });
}

int primaryFaces(const engine::SceneObject& object, engine::Color primary) {
  if (!object.activeSelf()) return 0;
  int count = object.button() != nullptr && object.image() != nullptr && object.image()->color() == primary ? 1 : 0;
  for (const auto& child : object.children()) count += primaryFaces(*child, primary);
  return count;
}

TEST_F(SpacingTest, EveryPanelHasAtMostOnePrimaryButton) {
  const engine::Color primary = *catalog::palette().find(catalog::theme_entry::primary);
  onEveryPanel([primary](const std::string& where, const engine::SceneObject& panel) {
    EXPECT_LE(primaryFaces(panel, primary), 1) << where;
  });
}

}  // namespace
