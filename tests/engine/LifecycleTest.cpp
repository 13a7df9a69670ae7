// The order in which the engine runs scripts' steps, and how activity flows through the tree.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Scene.h"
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

class LifecycleTest : public testing_support::EngineTest {
 protected:
  LifecycleTest() { steps.clear(); }

  void load(engine::SceneLayout layout) {
    runtime.addScene(0, std::move(layout));
    runtime.loadSceneNow(0);
  }
  engine::SceneObject& find(const char* name) { return *runtime.currentScene()->find(name); }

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

// What a frame itself shows starts in that frame (below); this is an object shown outside any frame.
TEST_F(LifecycleTest, AScriptShownBetweenFramesStartsFirstInTheFrameThatFollowsAndShowingItAgainDoesNothing) {
  load(layOutTree);
  runtime.runFrame();
  steps.clear();
  find("b").setActive(true);
  find("b").setActive(true);
  EXPECT_EQ(steps, (std::vector<std::string>{"b.created", "b.active", "c.created", "c.active"}));
  steps.clear();
  runtime.runFrame();
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), "b.start");
}

TEST_F(LifecycleTest, SceneEndDestroysOnlyCreatedScripts) {
  load(layOutTree);
  steps.clear();
  runtime.endScene();
  EXPECT_EQ(steps, (std::vector<std::string>{"a.destroyed", "d.destroyed"}));
}

// A placed script that makes another one by code, as the controller makes its own helpers.
class Maker : public Recorder {
 public:
  Maker() : Recorder("maker") {}

 protected:
  void onStart() override {
    Recorder::onStart();
    made_ = std::make_unique<Recorder>("made");
  }

 private:
  std::unique_ptr<Recorder> made_;
};

TEST_F(LifecycleTest, AScriptMadeByCodeGetsNoStepsWhileItsMakerGetsAll) {
  load([](engine::Scene& scene) { scene.root().addChild("maker").addScript<Maker>(); });
  runtime.runFrame();
  runtime.runFrame();
  runtime.endScene();
  EXPECT_EQ(steps, (std::vector<std::string>{"maker.created", "maker.active", "maker.start", "maker.frame", "maker.frame",
                                             "maker.destroyed"}));
}

// Hides another object from its start step.
class Hider : public Recorder {
 public:
  Hider() : Recorder("hider") {}
  std::string target;

 protected:
  void onStart() override {
    Recorder::onStart();
    object()->scene().find(target)->setActive(false);
  }
};

TEST_F(LifecycleTest, AScriptHiddenByAnEarlierStartStepOfTheSamePassDoesNotStartUntilShownAgain) {
  load([](engine::Scene& scene) {
    scene.root().addChild("first").addScript<Hider>().target = "second";
    scene.root().addChild("second").addScript<Recorder>("second");
  });
  steps.clear();
  runtime.runFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"hider.start", "second.inactive", "hider.frame"}));
  steps.clear();
  find("second").setActive(true);
  runtime.runFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"second.active", "second.start", "hider.frame", "second.frame"}));
}

// Shows another object from its per-frame step, once.
class Shower : public Recorder {
 public:
  Shower() : Recorder("shower") {}
  std::string target;

 protected:
  void onFrame() override {
    Recorder::onFrame();
    if (auto* other = object()->scene().find(target); !other->activeSelf()) other->setActive(true);
  }
};

// Shows another object from its start step.
class StartShower : public Recorder {
 public:
  StartShower() : Recorder("later") {}
  std::string target;

 protected:
  void onStart() override {
    Recorder::onStart();
    object()->scene().find(target)->setActive(true);
  }
};

TEST_F(LifecycleTest, WhatAFrameShowsStartsInThatFrameBeforeItIsDrawnAndGetsItsFirstPerFrameStepInTheNext) {
  load([](engine::Scene& scene) {
    scene.root().addChild("first").addScript<Shower>().target = "later";
    auto& later = scene.root().addChild("later");
    later.addScript<StartShower>().target = "latest";
    later.setActive(false);
    auto& latest = scene.root().addChild("latest");
    latest.addScript<Recorder>("latest");
    latest.setActive(false);
  });
  steps.clear();
  runtime.runFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"shower.start", "shower.frame", "later.created", "later.active",
                                             "later.start", "latest.created", "latest.active", "latest.start"}));
  steps.clear();
  runtime.runFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"shower.frame", "later.frame", "latest.frame"}));
}

// Throws from the step it is told to.
class Thrower : public engine::Script {
 public:
  explicit Thrower(std::string step) : step_(std::move(step)) {}
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType =
        engine::ScriptTypeBuilder<Thrower>("Thrower").handler("press", &Thrower::press).build();
    return scriptType;
  }
  void press() { fail("handler"); }

 protected:
  void onCreated() override { fail("created"); }
  void onBecameActive() override { fail("active"); }
  void onStart() override { fail("start"); }
  void onFrame() override { fail("frame"); }
  void onBecameInactive() override { fail("inactive"); }
  void onDestroyed() override { fail("destroyed"); }
  void onDrag(float, float) override { fail("drag"); }

 private:
  void fail(const char* step) {
    if (step_ != step || thrown_) return;
    thrown_ = true;
    throw std::runtime_error(std::string("broken ") + step);
  }
  std::string step_;
  bool thrown_{false};
};

TEST_F(LifecycleTest, AnExceptionFromAnyStepOrHandlerBecomesOneErrorLineAndTheAppGoesOn) {
  struct Case {
    const char* step;
    const char* named;
  };
  for (const Case& test : {Case{"created", "the created step of Thrower"}, Case{"active", "the became-active step of Thrower"},
                           Case{"start", "the start step of Thrower"}, Case{"frame", "the per-frame step of Thrower"},
                           Case{"inactive", "the became-inactive step of Thrower"},
                           Case{"destroyed", "the destroyed step of Thrower"}, Case{"drag", "the drag step of Thrower"},
                           Case{"handler", "the handler press of Thrower"}}) {
    errors.clear();
    const std::string step = test.step;
    runtime.addScene(5, [step](engine::Scene& scene) {
      auto& object = scene.root().addChild("thrower");
      auto& thrower = object.addScript<Thrower>(step);
      object.addButton().bind(thrower, "press");
      scene.root().addChild("bystander").addScript<Recorder>("bystander");
    });
    runtime.loadSceneNow(5);
    steps.clear();
    runtime.runFrame();
    find("thrower").button()->press();
    engine::Lifecycle::drag(find("thrower"), 1, 1);
    find("thrower").setActive(false);
    runtime.runFrame();
    runtime.endScene();
    ASSERT_EQ(errors.size(), 1U) << step;
    EXPECT_EQ(errors[0], std::string("An exception ended ") + test.named + ": broken " + step);
    EXPECT_EQ(steps, (std::vector<std::string>{"bystander.start", "bystander.frame", "bystander.frame", "bystander.destroyed"}))
        << "the scripts after it still get their steps, " << step;
  }
}

}  // namespace
