// The order in which the engine runs scripts' steps, and how activity flows through the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Runtime.h"

namespace {

std::vector<std::string> steps;

class Recorder : public engine::Script {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<Recorder>("Recorder").build();
    return scriptType;
  }

 protected:
  void onCreated() override { steps.push_back(name_ + ".created"); }
  void onBecameActive() override { steps.push_back(name_ + ".active"); }
  void onStart() override { steps.push_back(name_ + ".start"); }
  void onFrame() override { steps.push_back(name_ + ".frame"); }
  void onBecameInactive() override { steps.push_back(name_ + ".inactive"); }
  void onDestroyed() override { steps.push_back(name_ + ".destroyed"); }

 private:
  std::string name_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() { steps.clear(); }

  void load(engine::SceneLayout layout) {
    runtime.addScene(0, std::move(layout));
    runtime.loadSceneNow(0);
  }
  engine::SceneObject& find(const char* name) { return *runtime.currentScene()->find(name); }

  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
};

// root: a (visible) > b (hidden) > c ; d (visible)
void layOutTree(engine::Scene& scene) {
  auto& a = scene.root().addChild("a");
  a.addScript<Recorder>("a");
  auto& b = a.addChild("b");
  b.addScript<Recorder>("b");
  b.setActive(false);
  b.addChild("c").addScript<Recorder>("c");
  scene.root().addChild("d").addScript<Recorder>("d");
}

TEST_F(LifecycleTest, LoadCreatesActiveScriptsThenStartsThemOnTheFirstFrame) {
  load(layOutTree);
  EXPECT_EQ(steps, (std::vector<std::string>{"a.created", "a.active", "d.created", "d.active"}));
  steps.clear();
  runtime.runFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"a.start", "d.start", "a.frame", "d.frame"}));
  steps.clear();
  runtime.runFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"a.frame", "d.frame"}));
}

TEST_F(LifecycleTest, ShowingAnObjectActivatesWhatBecameActiveBelowItInTreeOrder) {
  load(layOutTree);
  runtime.runFrame();
  steps.clear();
  find("b").setActive(true);
  EXPECT_EQ(steps, (std::vector<std::string>{"b.created", "b.active", "c.created", "c.active"}));
  steps.clear();
  runtime.runFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"b.start", "c.start", "a.frame", "b.frame", "c.frame", "d.frame"}));
}

TEST_F(LifecycleTest, HidingAParentDeactivatesEveryActiveScriptBelowAndShowingAgainDoesNotCreateTwice) {
  load(layOutTree);
  find("b").setActive(true);
  steps.clear();
  find("a").setActive(false);
  EXPECT_EQ(steps, (std::vector<std::string>{"a.inactive", "b.inactive", "c.inactive"}));
  steps.clear();
  find("a").setActive(true);
  EXPECT_EQ(steps, (std::vector<std::string>{"a.active", "b.active", "c.active"}));
}

TEST_F(LifecycleTest, AnObjectUnderAHiddenParentStaysInactiveWhenShown) {
  load(layOutTree);
  find("b").setActive(false);
  find("c").setActive(false);
  find("c").setActive(true);
  EXPECT_TRUE(find("c").activeSelf());
  EXPECT_FALSE(find("c").activeInHierarchy());
  EXPECT_EQ(steps, (std::vector<std::string>{"a.created", "a.active", "d.created", "d.active"}));
}

TEST_F(LifecycleTest, AScriptShownDuringAFrameStartsOnTheNextFrameAndSetActiveToTheSameValueDoesNothing) {
  load(layOutTree);
  runtime.runFrame();
  find("b").setActive(true);
  find("b").setActive(true);
  steps.clear();
  runtime.runFrame();
  EXPECT_EQ(steps.front(), "b.start");
}

TEST_F(LifecycleTest, SceneEndDestroysOnlyCreatedScripts) {
  load(layOutTree);
  steps.clear();
  runtime.endScene();
  EXPECT_EQ(steps, (std::vector<std::string>{"a.destroyed", "d.destroyed"}));
}

TEST_F(LifecycleTest, AScriptMadeByCodeGetsNoSteps) {
  load(layOutTree);
  Recorder unplaced("loose");
  runtime.runFrame();
  runtime.endScene();
  for (const auto& step : steps) EXPECT_EQ(step.find("loose"), std::string::npos) << step;
}

}  // namespace
