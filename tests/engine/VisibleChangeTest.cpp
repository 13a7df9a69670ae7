// What counts as a change of what is drawn, so that a window presents a frame only when its pixels
// may differ: a report of an object in view whose value is new. The trace is told of every report
// all the same, for the scenarios' expected traces.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Elements.h"
#include "platform/engine/Runtime.h"

namespace {

struct ChangeCase {
  const char* what;
  std::function<void(engine::Scene&)> change;
  bool seen;
};

TEST(VisibleChangeTest, OnlyANewValueOfAnObjectInViewChangesWhatIsDrawn) {
  const auto object = [](engine::Scene& scene, const char* name) -> engine::SceneObject& { return *scene.find(name); };
  const std::vector<ChangeCase> cases{
      {"a fill in view", [&](engine::Scene& s) { object(s, "bar").image()->setFillAmount(0.5F); }, true},
      {"a fill set to what it was", [&](engine::Scene& s) { object(s, "bar").image()->setFillAmount(0.25F); }, false},
      {"a fill under a hidden panel", [&](engine::Scene& s) { object(s, "hiddenBar").image()->setFillAmount(0.5F); }, false},
      {"a new text", [&](engine::Scene& s) { object(s, "caption").label()->setText("other"); }, true},
      {"the same text", [&](engine::Scene& s) { object(s, "caption").label()->setText("words"); }, false},
      {"a new colour", [&](engine::Scene& s) { object(s, "bar").image()->setColor({1, 2, 3, 255}); }, true},
      {"the same colour", [&](engine::Scene& s) { object(s, "bar").image()->setColor({9, 9, 9, 255}); }, false},
      {"the same text colour", [&](engine::Scene& s) { object(s, "caption").label()->setColor({255, 255, 255, 255}); }, false},
      {"a move in view", [&](engine::Scene& s) { object(s, "bar").setLocalPosition({4, 0, 0}); }, true},
      {"a move to where it is", [&](engine::Scene& s) { object(s, "bar").setLocalPosition({0, 0, 0}); }, false},
      {"a hidden panel shown", [&](engine::Scene& s) { object(s, "panel").setActive(true); }, true},
      {"a shown object hidden", [&](engine::Scene& s) { object(s, "bar").setActive(false); }, true},
      {"a child shown under a hidden panel", [&](engine::Scene& s) { object(s, "hiddenBar").setActive(false); }, false},
  };
  for (const ChangeCase& each : cases) {
    engine::VirtualClock clock{60};
    engine::Device device;
    engine::Runtime runtime{clock, device};
    std::vector<std::string> traced;
    runtime.addTraceSink([&traced](std::string_view channel, std::string_view) { traced.emplace_back(channel); });
    runtime.addScene(0, [](engine::Scene& scene) {
      engine::SceneObject& bar = scene.root().addChild("bar");
      bar.addImage({9, 9, 9, 255}).setFillAmount(0.25F);
      scene.root().addChild("caption").addLabel("words");
      engine::SceneObject& panel = scene.root().addChild("panel");
      panel.setActive(false);
      panel.addChild("hiddenBar").addImage({9, 9, 9, 255});
    });
    ASSERT_FALSE(runtime.loadSceneNow(0)) << each.what;
    const std::uint64_t before = runtime.visibleChangeCount();
    traced.clear();
    each.change(*runtime.currentScene());
    EXPECT_EQ(runtime.visibleChangeCount() != before, each.seen) << each.what;
    EXPECT_EQ(traced.size(), 1U) << each.what << ": the trace hears of it either way";
  }
}

}  // namespace
