// The main scene under a long seeded random stream of everything a person and the platform can do:
// buttons, every handler of every script, consent and advertising events, scene loads, the back key,
// drags and language changes, with waits between them. After every frame it checks what must always
// hold. A failure names the seed and the action, so the run can be replayed; so does a crash or a
// sanitizer's report, which ends the process before any assertion could. The number of actions
// comes from MODCATALOG_SOAK_ACTIONS (a short run by default) and the seed from MODCATALOG_SOAK_SEED.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "platform/engine/FrameTask.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PointerInput.h"
#include "platform/simulated/AdEventNames.h"
#include "support/EnvironmentNumber.h"
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

void collect(engine::SceneObject& object, std::vector<engine::SceneObject*>& buttons,
             std::vector<engine::SceneObject*>& pictures) {
  if (object.button() != nullptr) buttons.push_back(&object);
  if (object.picture() != nullptr) pictures.push_back(&object);
  for (const auto& child : object.children()) collect(*child, buttons, pictures);
}

class Soak {
 public:
  Soak(testing_support::RunningApp& app, unsigned seed) : app_(app), random_(seed) {}

  // One action; returns its description for a failure message.
  std::string act() {
    engine::Scene& scene = app_.scene();
    std::vector<engine::SceneObject*> buttons;
    std::vector<engine::SceneObject*> pictures;
    collect(scene.root(), buttons, pictures);
    switch (pick(12)) {
      case 0:
      case 1:
      case 2: {
        std::vector<engine::SceneObject*> visible;
        for (auto* button : buttons) {
          if (button->activeInHierarchy()) visible.push_back(button);
        }
        if (visible.empty()) return "no visible button";
        engine::SceneObject& pressed = *visible[pick(visible.size())];
        input_.tap(pressed);
        for (const auto& binding : pressed.button()->bindings()) {
          if (binding.handler->name == "Back") return "tap " + pressed.name() + " (Back)";
        }
        return "tap " + pressed.name();
      }
      case 3: return callAnyHandler(scene, buttons);
      case 4: {
        const std::vector<std::string> events{"info-updated", "info-failed", "form-loaded", "form-error", "form-opened",
                                              "form-closed"};
        const std::string& event = events[pick(events.size())];
        auto& consent = app_.consent();
        if (event == "info-updated") consent.deliverInfoUpdated(platform::ConsentZone::Gdpr, platform::ConsentStatus::Unknown);
        if (event == "info-failed") consent.deliverInfoFailed(static_cast<int>(pick(5)), "soak");
        if (event == "form-loaded") consent.deliverFormLoaded();
        if (event == "form-error") consent.deliverFormError("soak");
        if (event == "form-opened") consent.deliverFormOpened();
        if (event == "form-closed") consent.deliverFormClosed(platform::ConsentStatus::Personalized);
        return "consent " + event;
      }
      case 5: {
        const auto names = platform::adEventNames();
        const platform::AdEventName& event = names[pick(names.size())];
        std::vector<std::string> arguments;
        for (platform::EventArgument kind : event.arguments) {
          switch (kind) {
            case platform::EventArgument::Flag: arguments.emplace_back(pick(2) == 0 ? "true" : "false"); break;
            case platform::EventArgument::Integer: arguments.push_back(std::to_string(pick(100))); break;
            case platform::EventArgument::Number: arguments.push_back(std::to_string(pick(1000)) + ".5"); break;
            case platform::EventArgument::Text: arguments.emplace_back("coins"); break;
          }
        }
        app_.ads().deliverNamed(event.name, arguments);
        return "ad " + std::string(event.name);
      }
      case 6:
        app_.ads().setLoaded(pick(2) == 0 ? 3 : 128, pick(2) == 0);
        return "ad ready";
      case 7:
        app_.device().pressBackKeyForNextFrame();
        return "key back";
      case 8: {
        if (pictures.empty()) return "no picture";
        engine::SceneObject& dragged = *pictures[pick(pictures.size())];
        if (!dragged.activeInHierarchy()) return "hidden picture";
        input_.drag(dragged, 0, static_cast<float>(static_cast<int>(pick(21)) - 10));
        return "drag " + dragged.name();
      }
      case 9: {
        const std::vector<std::string> languages{"en", "ru", "es", "pt", "ar", "de"};
        app_.device().setLanguage(languages[pick(languages.size())]);
        return "lang";
      }
      case 10: {
        // A load of the main scene or of a guide, as a scene's button asks for one.
        const int scenes[] = {2, 2, 11, 16, 21, 1, 0};
        app_.runtime().loadScene(scenes[pick(std::size(scenes))]);
        return "load scene";
      }
      default: return "wait";
    }
  }

  // Frames until the next action: mostly a few, sometimes many seconds.
  int framesToWait() { return pick(20) == 0 ? static_cast<int>(60 * (1 + pick(30))) : static_cast<int>(1 + pick(30)); }

 private:
  std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

  // Any handler of any script, pressed or not. One that takes an argument gets one that a button of
  // the layout binds it with: an argument that no button passes would lead to a state that no
  // person can reach (a prompt's opener showing a panel, say), and the checks would report that.
  std::string callAnyHandler(engine::Scene& scene, const std::vector<engine::SceneObject*>& buttons) {
    const auto& scripts = scene.scriptsInTreeOrder();
    if (scripts.empty()) return "no script";
    engine::Script& script = *scripts[pick(scripts.size())];
    const auto& handlers = script.type().handlers();
    if (handlers.empty()) return "no handler";
    const engine::HandlerEntry& handler = handlers[pick(handlers.size())];
    engine::HandlerArg argument;
    if (handler.argument != engine::ArgKind::None) {
      std::vector<engine::HandlerArg> bound;
      for (const auto* button : buttons) {
        for (const auto& binding : button->button()->bindings()) {
          if (binding.target == &script && binding.handler == &handler) bound.push_back(binding.argument);
        }
      }
      if (bound.empty()) return "unbound " + handler.name;
      argument = bound[pick(bound.size())];
    }
    engine::Lifecycle::runHandler(script, handler, argument);
    return "call " + script.type().name() + "." + handler.name;
  }

  testing_support::RunningApp& app_;
  std::mt19937 random_;
  engine::PointerInput input_{app_.runtime()};
};

// Back always ends with exactly one panel shown, whatever came before: `AdsDemo.Back` hides all
// fifteen and shows one, and so does the back key through the shown panel's `backAndroid1` when no
// dialog takes it first.
bool isBack(const std::string& action) {
  return action == "call AdsDemo.Back" || action == "key back" || action.ends_with("(Back)");
}

// The action under way, for a failure that ends the process (a sanitizer's report, a crash) and so
// never reaches an assertion's message: written out from the death callback or the signal handler.
char progress[96] = "soak: before the first action\n";

void sayProgress() {
  const std::size_t length = std::strlen(progress);
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, progress, length);
}

extern "C" void progressOnSignal(int signal) {
  sayProgress();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

class ProgressOnDeath {
 public:
  ProgressOnDeath() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
    __sanitizer_set_death_callback(sayProgress);
#endif
    for (int signal : kSignals) previous_.push_back(std::signal(signal, progressOnSignal));
  }
  ProgressOnDeath(const ProgressOnDeath&) = delete;
  ProgressOnDeath& operator=(const ProgressOnDeath&) = delete;
  ~ProgressOnDeath() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
    __sanitizer_set_death_callback(nullptr);
#endif
    for (std::size_t i = 0; i < std::size(kSignals); ++i) std::signal(kSignals[i], previous_[i]);
  }

 private:
  static constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
  std::vector<void (*)(int)> previous_;
};

TEST_F(MainSceneTest, AnyStreamOfActionsKeepsTheAppWhole) {
  const long actions = testing_support::environmentNumber("MODCATALOG_SOAK_ACTIONS", 3000);
  const auto seed = static_cast<unsigned>(testing_support::environmentNumber("MODCATALOG_SOAK_SEED", 20261223));
  start();
  Soak soak(app(), seed);
  const ProgressOnDeath progressOnDeath;
  const std::regex wellFormed(R"(^\d+\.\d{3} [a-z]+( [^\n]*)?$)");
  double lastTime = 0;
  std::uint64_t serial = app().scene().serial();
  for (long action = 1; action <= actions; ++action) {
    std::snprintf(progress, sizeof progress, "soak: the process ended at seed %u, action %ld\n", seed, action);
    const std::string what = soak.act();
    const std::string where = "seed " + std::to_string(seed) + ", action " + std::to_string(action) + " (" + what + ")";
    // Checked where the Back has acted: at once for a call or a tap, after the frame that takes the
    // key. Later frames may show another panel without hiding one: the start-up road's move from s1
    // to s2 does (it hides s1 and nothing else), and a stream that reaches other panels during the
    // road (an advertising event no platform would send then) sees that. The key's Back and the
    // road's end can fall in one frame, after one another: a frame in which the road ended (its
    // first step asks for the banner) does not count for the key.
    // And while a dialog is open (the rating prompt, the screenshot viewer) the key closes it and
    // goes back nowhere.
    const bool actsOnTheNextFrame = what == "key back";
    const auto open = [this](const char* name) {
      const engine::SceneObject* dialog = app().scene().find(name);
      return dialog != nullptr && dialog->activeInHierarchy();
    };
    const bool dialogTakesTheKey = actsOnTheNextFrame && (open("ratingWindow") || open("screenViewer"));
    const auto checkBack = [&] {
      if (!isBack(what) || app().scene().buildNumber() != 2 || dialogTakesTheKey) return;
      if (actsOnTheNextFrame && !app().linesWith(" api ads show 8 ").empty()) return;
      std::string traced;
      for (const auto& line : app().trace()) traced += "\n  " + line;
      ASSERT_EQ(visiblePanels().find(','), std::string::npos) << where << ": " << visiblePanels() << ", after" << traced;
      ASSERT_FALSE(visiblePanels().empty()) << where;
    };
    if (!actsOnTheNextFrame) {
      ASSERT_NO_FATAL_FAILURE(checkBack());
    }
    const int frames = soak.framesToWait();
    for (int frame = 0; frame < frames; ++frame) {
      app().frames(1);
      if (frame == 0 && actsOnTheNextFrame) {
        ASSERT_NO_FATAL_FAILURE(checkBack());
      }
      engine::Scene& scene = app().scene();
      ASSERT_LE(app().services().storage().requestsInFlight(), static_cast<int>(scene.tasks().runningCount()))
          << where << ": a read request outlived its task";
      // A new scene's tasks begin with its start steps, on its next frame: between the two, not one
      // task frame of the scene before, nor a request of one, may still exist.
      if (scene.serial() != serial) {
        serial = scene.serial();
        ASSERT_EQ(engine::FrameTask::liveFrames(), 0U) << where << ": a task outlived its scene";
        ASSERT_EQ(app().services().storage().requestsInFlight(), 0) << where << ": a read request outlived its scene";
      }
    }
    // The trace stays well formed, and its time never runs backwards.
    for (const auto& line : app().trace()) {
      ASSERT_TRUE(std::regex_match(line, wellFormed)) << where << ": " << line;
      const double time = std::stod(line);
      ASSERT_GE(time, lastTime) << where << ": " << line;
      lastTime = time;
    }
    app().clearTrace();
  }
  app().runtime().loadSceneNow(0);
  EXPECT_EQ(app().services().storage().requestsInFlight(), 0) << "seed " << seed << ": no request outlives its scene";
  EXPECT_EQ(engine::FrameTask::liveFrames(), 0U) << "seed " << seed << ": no task outlives its scene";
  RecordProperty("virtual_seconds", std::to_string(lastTime));
}

}  // namespace
