// Only the host replaces a scene, between frames: a request from inside a frame or from app code is
// refused with an error line, since it would pull the tree or the running coroutine from under the
// caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Runtime.h"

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

 protected:
  void onFrame() override {
    if (onFrameDo) onFrameDo();
  }
};

class SceneReplacementTest : public ::testing::Test {
 protected:
  SceneReplacementTest() {
    runtime.addScene(0, [this](engine::Scene& scene) {
      auto& object = scene.root().addChild("replacer");
      replacer = &object.addScript<Replacer>();
      object.addButton().bind(*replacer, "replace");
    });
    runtime.addScene(1, [](engine::Scene&) {});
    runtime.log().addSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    runtime.loadSceneNow(0);
  }

  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  Replacer* replacer{nullptr};
  std::vector<std::string> errors;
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
