// Frame tasks: when each kind of wait ends, the order of the frame, what a discarded task releases,
// and what happens to an exception that escapes a task.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "platform/engine/Runtime.h"

namespace {

std::vector<std::string> events;

class TaskOwner : public engine::Script {
 public:
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<TaskOwner>("TaskOwner").build();
    return scriptType;
  }
  using Script::startTask;
  std::function<void()> onFrameDo;

 protected:
  void onStart() override { events.push_back("start"); }
  void onFrame() override {
    events.push_back("frame");
    if (onFrameDo) onFrameDo();
  }
};

// A request whose completion the test controls; it counts as held while alive.
struct Completion;

// Counts live instances, so a test can see whether a task's frame let go of what it held.
struct Held {
  static inline int alive = 0;
  Held() { ++alive; }
  ~Held() { --alive; }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
};

struct Completion {
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  std::unique_ptr<Held> held = std::make_unique<Held>();
  bool isDone() const { return *done; }
};

class FrameTaskTest : public testing_support::EngineTest {
 protected:
  FrameTaskTest() {
    events.clear();
    runtime.addScene(0, [this](engine::Scene& scene) { owner = &scene.root().addChild("owner").addScript<TaskOwner>(); });
    runtime.addScene(1, [](engine::Scene&) {});
    runtime.loadSceneNow(0);
  }

  TaskOwner* owner{nullptr};
};

engine::FrameTask recordAfterSeconds(double seconds, long long* endedAtFrame, engine::Runtime& runtime) {
  co_await engine::waitSeconds(seconds);
  *endedAtFrame = runtime.frameNumber();
}

TEST_F(FrameTaskTest, ASecondsWaitEndsOnTheFirstFrameAtOrAfterItsEndTime) {
  struct Case {
    double seconds;
    long long framesLater;
  };
  // Started between frames, at the time of the next frame: 5 s is 300 frames later exactly,
  // 0.05 s three, 0.01 s the first frame after 0.01 s has passed, a zero wait that next frame.
  for (const Case& expected : {Case{5, 300}, Case{0.05, 3}, Case{0.01, 1}, Case{0, 0}}) {
    long long endedAt = -1;
    const long long startFrame = runtime.frameNumber();
    owner->startTask(recordAfterSeconds(expected.seconds, &endedAt, runtime));
    for (int i = 0; i < 400 && endedAt < 0; ++i) runtime.runFrame();
    EXPECT_EQ(endedAt - startFrame, expected.framesLater) << expected.seconds << " s";
  }
}

TEST_F(FrameTaskTest, AWaitBegunInsideAFrameNeverEndsOnThatFrame) {
  long long endedAt = -1;
  owner->onFrameDo = [&] {
    if (endedAt == -1) owner->startTask(recordAfterSeconds(0, &endedAt, runtime));
    owner->onFrameDo = nullptr;
  };
  runtime.runFrame();
  EXPECT_EQ(endedAt, -1);
  runtime.runFrame();
  EXPECT_EQ(endedAt, 1);
}

TEST_F(FrameTaskTest, AConditionIsFirstTestedOnTheNextFrameEvenWhenAlreadyTrue) {
  int resumedOnFrame = -1;
  auto task = [&]() -> engine::FrameTask {
    co_await engine::waitUntil([] { return true; });
    resumedOnFrame = static_cast<int>(runtime.frameNumber());
  };
  owner->onFrameDo = [&] {
    owner->startTask(task());
    owner->onFrameDo = nullptr;
  };
  runtime.runFrame();
  EXPECT_EQ(resumedOnFrame, -1) << "a task started in frame 0 is first tested on frame 1";
  runtime.runFrame();
  EXPECT_EQ(resumedOnFrame, 1);
}

TEST_F(FrameTaskTest, ACompletionWaitEndsOnTheFrameAfterTheRequestCompletesAndHandsTheRequestBack) {
  Completion request;
  const auto done = request.done;
  bool resumed = false;
  auto task = [&](Completion sent) -> engine::FrameTask {
    Completion back = co_await engine::completionOf(std::move(sent));
    resumed = back.isDone();
  };
  owner->startTask(task(std::move(request)));
  runtime.runFrame();
  runtime.runFrame();
  EXPECT_FALSE(resumed);
  *done = true;
  runtime.runFrame();
  EXPECT_TRUE(resumed);
  EXPECT_EQ(Held::alive, 0) << "the request went with the task when it ended";
}

TEST_F(FrameTaskTest, ARequestAwaitedByADiscardedTaskIsReleasedWithIt) {
  auto task = [](Completion sent) -> engine::FrameTask { co_await engine::completionOf(std::move(sent)); };
  owner->startTask(task(Completion{}));
  runtime.runFrame();
  EXPECT_EQ(Held::alive, 1);
  runtime.loadSceneNow(1);
  EXPECT_EQ(Held::alive, 0);
}

engine::FrameTask innerSteps(std::vector<std::string>& log, bool fail) {
  const auto held = std::make_unique<Held>();
  log.push_back("inner begins");
  co_await engine::waitSeconds(0.05);
  log.push_back("inner resumes");
  if (fail) throw std::runtime_error("inner failed");
}

TEST_F(FrameTaskTest, ATaskAwaitsAnotherThatStartsAtOnceAndGoesOnWhenItReturns) {
  std::vector<std::string> log;
  auto outer = [&]() -> engine::FrameTask {
    log.push_back("outer begins");
    co_await innerSteps(log, false);
    log.push_back("outer goes on at frame " + std::to_string(runtime.frameNumber()));
    co_await innerSteps(log, false);
    log.push_back("outer ends");
  };
  owner->startTask(outer());
  EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins"}));
  for (int i = 0; i < 10; ++i) runtime.runFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins", "inner resumes", "outer goes on at frame 3",
                                           "inner begins", "inner resumes", "outer ends"}));
  EXPECT_EQ(Held::alive, 0);
}

TEST_F(FrameTaskTest, AnAwaitedTasksExceptionReachesTheAwaitingTaskWhichMayCatchIt) {
  std::vector<std::string> log;
  auto outer = [&]() -> engine::FrameTask {
    try {
      co_await innerSteps(log, true);
    } catch (const std::runtime_error& failure) {
      log.push_back(std::string("caught ") + failure.what());
    }
    co_await innerSteps(log, true);
  };
  owner->startTask(outer());
  for (int i = 0; i < 10; ++i) runtime.runFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"inner begins", "inner resumes", "caught inner failed", "inner begins",
                                           "inner resumes"}));
  ASSERT_EQ(errors.size(), 1U) << "the uncaught second failure ends the whole task as one line";
  EXPECT_NE(errors[0].find("inner failed"), std::string::npos);
  EXPECT_EQ(Held::alive, 0);
}

TEST_F(FrameTaskTest, DiscardingTheOuterTaskReleasesWhatTheAwaitedOneHolds) {
  std::vector<std::string> log;
  auto outer = [&]() -> engine::FrameTask {
    const auto held = std::make_unique<Held>();
    co_await innerSteps(log, false);
  };
  owner->startTask(outer());
  EXPECT_EQ(Held::alive, 2);
  runtime.loadSceneNow(1);
  EXPECT_EQ(Held::alive, 0);
}

TEST_F(FrameTaskTest, AScriptCancelsOneOfItsTasksOrAllOfThemAlsoFromInsideATask) {
  struct Case {
    const char* name;
    bool cancelAll;
    bool fromInside;
  };
  for (const Case& test : {Case{"one by id, from outside", false, false}, Case{"all, from outside", true, false},
                           Case{"one by id, itself", false, true}, Case{"all, from inside one of them", true, true}}) {
    runtime.loadSceneNow(0);
    int resumed = 0;
    engine::TaskId self = 0;
    auto waiting = [&](bool cancelsItself) -> engine::FrameTask {
      const auto held = std::make_unique<Held>();
      co_await engine::waitSeconds(0);
      if (cancelsItself) {
        if (test.cancelAll) {
          owner->cancelTasks();
        } else {
          owner->cancelTask(self);
        }
      }
      co_await engine::waitSeconds(0);
      ++resumed;
    };
    self = owner->startTask(waiting(test.fromInside));
    const engine::TaskId other = owner->startTask(waiting(false));
    if (!test.fromInside) {
      if (test.cancelAll) {
        owner->cancelTasks();
      } else {
        owner->cancelTask(self);
      }
    }
    for (int i = 0; i < 5; ++i) runtime.runFrame();
    const bool otherSurvives = !test.cancelAll;
    EXPECT_EQ(resumed, otherSurvives ? 1 : 0) << test.name;
    EXPECT_EQ(Held::alive, 0) << test.name;
    EXPECT_FALSE(runtime.currentScene()->tasks().isRunning(self)) << test.name;
    (void)other;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(FrameTaskTest, TheFrameDeliversEventsThenStartsThenFrameStepsThenTasksThenLoadsTheScene) {
  auto task = [&]() -> engine::FrameTask {
    co_await engine::waitUntil([] { return true; });
    events.push_back("task");
    runtime.loadScene(1);
  };
  owner->startTask(task());
  runtime.post([] { events.push_back("event"); });
  owner->onFrameDo = [&] { events.push_back(runtime.currentScene()->buildNumber() == 0 ? "still scene 0" : "scene 1"); };
  runtime.runFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"event", "start", "frame", "still scene 0", "task"}));
  EXPECT_EQ(runtime.currentScene()->buildNumber(), 1);
}

TEST_F(FrameTaskTest, TasksResumeInTheOrderTheyStarted) {
  for (const char* name : {"first", "second", "third"}) {
    auto task = [](std::string label) -> engine::FrameTask {
      co_await engine::waitSeconds(0.1);
      events.push_back(label);
    };
    owner->startTask(task(name));
  }
  events.clear();
  for (int i = 0; i < 7; ++i) runtime.runFrame();
  std::erase_if(events, [](const std::string& e) { return e == "frame" || e == "start"; });
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(FrameTaskTest, EndingTheSceneDestroysAWaitingTaskAndReleasesWhatItHolds) {
  auto task = []() -> engine::FrameTask {
    const auto held = std::make_unique<Held>();
    co_await engine::waitUntil([] { return false; });
  };
  owner->startTask(task());
  runtime.runFrame();
  EXPECT_EQ(Held::alive, 1);
  runtime.loadSceneNow(1);
  EXPECT_EQ(Held::alive, 0);
}

TEST_F(FrameTaskTest, AnEscapingExceptionEndsOnlyThatTaskAsOneErrorLine) {
  bool otherRan = false;
  auto failing = []() -> engine::FrameTask {
    const auto held = std::make_unique<Held>();
    co_await engine::waitSeconds(0);
    throw std::runtime_error("disk full");
  };
  auto other = [&]() -> engine::FrameTask {
    co_await engine::waitSeconds(0.05);
    otherRan = true;
  };
  owner->startTask(failing());
  owner->startTask(other());
  for (int i = 0; i < 4; ++i) runtime.runFrame();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("disk full"), std::string::npos);
  EXPECT_NE(errors[0].find("TaskOwner"), std::string::npos);
  EXPECT_EQ(Held::alive, 0);
  EXPECT_TRUE(otherRan);
}

TEST_F(FrameTaskTest, AnUnplacedScriptCannotRunATaskAndSaysSo) {
  TaskOwner loose;
  bool ran = false;
  auto task = [&]() -> engine::FrameTask {
    ran = true;
    co_return;
  };
  loose.startTask(task());
  EXPECT_FALSE(ran);
  ASSERT_EQ(errors.size(), 1U);
}

TEST_F(FrameTaskTest, LoadingASceneThatIsNotInTheBuildIsAnErrorAndChangesNothing) {
  runtime.loadScene(7);
  runtime.runFrame();
  EXPECT_EQ(runtime.currentScene()->buildNumber(), 0);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("7"), std::string::npos);
}

}  // namespace
