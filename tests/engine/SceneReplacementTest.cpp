// Only the host replaces a scene, between frames: a request from inside a frame or from app code is
// refused with an error line, since it would pull the tree or the running coroutine from under the
// caller. The new scene is laid out before the current one ends, so that a layout that fails leaves
// the current scene running.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/ScriptRegistry.h"
#include "support/ScratchDirectory.h"

namespace {

class Replacer : public engine::Script {
 public:
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType =
        engine::ScriptTypeBuilder<Replacer>("Replacer").handler("replace", &Replacer::replace).build();
    return scriptType;
  }
  using Script::startTask;
  std::function<void()> onFrameDo;
  std::function<void()> handlerDoes;
  void replace() { handlerDoes(); }
  bool destroyed{false};

 protected:
  void onFrame() override {
    if (onFrameDo) onFrameDo();
  }
  void onDestroyed() override { destroyed = true; }
};

class SceneReplacementTest : public testing_support::EngineTest {
 protected:
  SceneReplacementTest() {
    runtime.addScene(0, [this](engine::Scene& scene) {
      auto& object = scene.root().addChild("replacer");
      replacer = &object.addScript<Replacer>();
      object.addButton().bind(*replacer, "replace");
    });
    runtime.addScene(1, [](engine::Scene&) {});
    runtime.addTraceSink([this](std::string_view channel, std::string_view) { channels.emplace_back(channel); });
    runtime.loadSceneNow(0);
  }

  Replacer* replacer{nullptr};
  std::vector<std::string> channels;
};

TEST_F(SceneReplacementTest, ReplacingOrEndingTheSceneFromAppCodeIsRefusedWithAnErrorLine) {
  using Request = std::function<void(engine::Runtime&)>;
  struct Case {
    const char* from;
    const char* request;
    Request asks;
  };
  const Request loadNow = [](engine::Runtime& engine) { engine.loadSceneNow(1); };
  const Request end = [](engine::Runtime& engine) { engine.endScene(); };
  for (const Case& test : {Case{"a per-frame step", "load", loadNow}, Case{"a per-frame step", "end", end},
                           Case{"a task", "load", loadNow}, Case{"a task", "end", end},
                           Case{"a button's handler", "load", loadNow}, Case{"a platform event", "end", end}}) {
    runtime.loadSceneNow(0);
    errors.clear();
    const std::string from = test.from;
    const auto ask = [this, &test] { test.asks(runtime); };
    if (from == "a per-frame step") {
      replacer->onFrameDo = [&] {
        replacer->onFrameDo = nullptr;
        ask();
      };
      runtime.runFrame();
      runtime.runFrame();
    } else if (from == "a task") {
      auto task = [&]() -> engine::FrameTask {
        co_await engine::waitSeconds(0);
        ask();
        co_await engine::waitSeconds(0);
      };
      replacer->startTask(task());
      runtime.runFrame();
      runtime.runFrame();
    } else if (from == "a button's handler") {
      replacer->handlerDoes = ask;
      runtime.currentScene()->find("replacer")->button()->press();
    } else {
      runtime.post(ask);
      runtime.runFrame();
    }
    ASSERT_NE(runtime.currentScene(), nullptr) << from << ", " << test.request;
    EXPECT_EQ(runtime.currentScene()->buildNumber(), 0) << from << ", " << test.request;
    ASSERT_EQ(errors.size(), 1U) << from << ", " << test.request;
    EXPECT_NE(errors[0].find("only between frames"), std::string::npos) << errors[0];
  }
}

TEST_F(SceneReplacementTest, TheHostReplacesBetweenFramesAndAppCodeAsksForTheEndOfTheFrame) {
  runtime.runFrame();
  runtime.loadSceneNow(1);
  EXPECT_EQ(runtime.currentScene()->buildNumber(), 1);
  runtime.loadSceneNow(0);
  replacer->onFrameDo = [this] { runtime.loadScene(1); };
  runtime.runFrame();
  EXPECT_EQ(runtime.currentScene()->buildNumber(), 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SceneReplacementTest, EveryNewSceneHasItsOwnSerialAndOldHandlesResolveToNothing) {
  const engine::ObjectHandle old = runtime.currentScene()->find("replacer")->handle();
  const std::uint64_t serial = runtime.currentScene()->serial();
  EXPECT_EQ(runtime.resolve(old), runtime.currentScene()->find("replacer"));
  runtime.loadSceneNow(0);
  EXPECT_NE(runtime.currentScene()->serial(), serial);
  EXPECT_EQ(runtime.resolve(old), nullptr) << "the same layout loaded again is another scene";
  EXPECT_EQ(runtime.resolve({}), nullptr);
}

}  // namespace

namespace {

TEST_F(SceneReplacementTest, ALayoutThatFailsIsAnErrorLineAndTheCurrentSceneGoesOn) {
  // Scene 2 fails half-way, after it has made an object with a script; scene 3 is a file that is
  // sound when it is checked and broken when it is loaded, as an edit saved while the app runs.
  runtime.addScene(2, [](engine::Scene& scene) {
    scene.root().addChild("half").addScript<Replacer>();
    throw engine::SceneFileError("two.json: object 'half': unknown key 'x'");
  });
  testing_support::ScratchDirectory scratch;
  const std::string file = (std::filesystem::path(scratch.path()) / "three.json").string();
  std::ofstream(file) << R"({"scene": 3, "objects": [{"name": "panel"}]})";
  engine::ScriptRegistry registry;
  runtime.addScene(3, engine::sceneFileLayout(file, registry));
  ASSERT_EQ(runtime.checkLayout(3), std::nullopt);
  std::ofstream(file) << R"({"scene": 3, "objects": [{"name": "panel", "sise": [1, 2]}]})";

  const engine::Scene* before = runtime.currentScene();
  const std::uint64_t serial = before->serial();
  struct Case {
    int scene;
    bool fromAppCode;
    const char* reason;
  };
  for (const Case test : {Case{2, false, "two.json: object 'half': unknown key 'x'"}, Case{2, true, "unknown key 'x'"},
                          Case{3, false, "three.json: object 'panel': unknown key 'sise'"},
                          Case{3, true, "unknown key 'sise'"}}) {
    errors.clear();
    channels.clear();
    std::optional<std::string> fault;
    if (test.fromAppCode) {
      replacer->onFrameDo = [&] { runtime.loadScene(test.scene); };
      runtime.runFrame();
      replacer->onFrameDo = nullptr;
    } else {
      fault = runtime.loadSceneNow(test.scene);
      ASSERT_TRUE(fault.has_value()) << test.scene;
    }
    const std::string context = "scene " + std::to_string(test.scene) + (test.fromAppCode ? " from app code" : "");
    ASSERT_EQ(errors.size(), 1U) << context;
    EXPECT_EQ(errors[0].rfind("Scene " + std::to_string(test.scene) + " couldn't be loaded: ", 0), 0U) << errors[0];
    EXPECT_NE(errors[0].find(test.reason), std::string::npos) << errors[0];
    if (fault) {
      EXPECT_EQ(*fault, errors[0]);
    }
    EXPECT_EQ(std::count(channels.begin(), channels.end(), "scene"), 0) << context;
    ASSERT_EQ(runtime.currentScene(), before) << context;
    EXPECT_EQ(runtime.currentScene()->serial(), serial) << context;
    EXPECT_TRUE(runtime.currentScene()->isLive()) << context;
    EXPECT_FALSE(replacer->destroyed) << context;
  }
  // Still running: its per-frame step and its button work as before.
  bool stepped = false;
  replacer->onFrameDo = [&] { stepped = true; };
  runtime.runFrame();
  EXPECT_TRUE(stepped);
}

TEST_F(SceneReplacementTest, TheNewSceneIsLaidOutWhileTheCurrentOneIsStillLive) {
  bool currentWasLive = false;
  runtime.addScene(2, [&](engine::Scene&) { currentWasLive = runtime.currentScene()->isLive() && !replacer->destroyed; });
  EXPECT_EQ(runtime.loadSceneNow(2), std::nullopt);
  EXPECT_TRUE(currentWasLive);
  EXPECT_EQ(runtime.currentScene()->buildNumber(), 2);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
