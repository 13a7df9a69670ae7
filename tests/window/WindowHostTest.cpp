// The window host under a virtual display: the window opens in portrait, a synthetic mouse click on
// a button changes the panel, Escape goes back, and an idle app stops drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/AdsDemo.h"
#include "app/Scenes.h"
#include "links/Share.h"
#include "platform/engine/PointerInput.h"
#include "platform/render/Overlays.h"
#include "platform/simulated/SimulatedAdvertising.h"
#include "platform/simulated/SimulatedConsent.h"
#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"
#include "window/HomeWindow.h"
#include "window/WindowPresses.h"
// Last: it brings in Xlib, whose macros (None, Bool) would rewrite the names of the headers above.
#include <SDL2/SDL_syswm.h>

namespace {

class WindowHostTest : public testing_support::HomeWindow {
 protected:
  // An interstitial over the panel, and the frame that brings it up.
  platform::SimulatedAdvertising& showInterstitial() {
    auto& ads = dynamic_cast<platform::SimulatedAdvertising&>(platform::advertising());
    ads.initialize("0123456789abcdef0123456789abcdef0123456789abcdef", platform::ad_kind::initialised, true);
    ads.setLoaded(platform::ad_kind::interstitial, true);
    ads.show(platform::ad_kind::interstitial);
    host->frame();
    return ads;
  }
  // Its cross pressed, and the frames until it has closed.
  void closeAdvertisement(const platform::SimulatedAdvertising& ads) {
    testing_support::pressAtCentre(*host, render::overlay_layout::closeButton);
    for (int i = 0; i < 3 && ads.showing(); ++i) host->frame();
  }

  void click(const char* object) {
    const engine::Rect rect = scene().find(object)->canvasRect();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      testing_support::pushButtonEvent(*host, type, rect.x + rect.width / 2, rect.y + rect.height / 2);
      host->frame();
    }
    host->frame();
  }

};

TEST_F(WindowHostTest, TheWindowOpensInPortrait) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(host->window(), &width, &height);
  EXPECT_GT(height, width);
  EXPECT_NEAR(static_cast<double>(width) / height, 540.0 / 960.0, 0.01);
}

// The desktop ties the window to its launcher by the X11 class that the desktop entry names, and a
// task switcher shows the window's own icon: both read back from the X server as a dock reads them.
TEST_F(WindowHostTest, TheWindowCarriesTheDesktopEntrysClassAndTheAppsIcon) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(host->window(), &info)) << SDL_GetError();
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const std::string command = "xprop -id " + std::to_string(info.info.x11.window) + " WM_CLASS _NET_WM_ICON 2>&1";
  std::string properties;
  if (FILE* output = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    // Only the start of the icon's numbers is kept: enough to see that there is one.
    while (properties.size() < 100000 && std::fgets(buffer, sizeof buffer, output) != nullptr) properties += buffer;
    while (std::fgets(buffer, sizeof buffer, output) != nullptr) {
    }
    ::pclose(output);
  }
  EXPECT_NE(properties.find("WM_CLASS(STRING) = \"modcatalog\", \"modcatalog\""), std::string::npos) << properties.substr(0, 300);
  EXPECT_NE(properties.find("_NET_WM_ICON(CARDINAL) = "), std::string::npos) << properties.substr(0, 300);
}

TEST_F(WindowHostTest, AClickOnAButtonChangesThePanelAndEscapeGoesBack) {
  ASSERT_TRUE(showing("s2"));
  click("homeMods");
  EXPECT_TRUE(showing("s3"));
  EXPECT_FALSE(showing("s2"));

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.windowID = SDL_GetWindowID(host->window());
  escape.key.keysym.sym = SDLK_ESCAPE;
  escape.key.state = SDL_PRESSED;
  SDL_PushEvent(&escape);
  host->frame();
  EXPECT_TRUE(showing("s2"));
}

TEST_F(WindowHostTest, ClicksOnTheOpenRatingPromptPressNothingUnderIt) {
  click("homeRate");
  ASSERT_TRUE(showing("ratingWindow"));
  // Both lie under empty parts of the prompt's window.
  click("homeMods");
  click("homeSkins");
  EXPECT_TRUE(showing("s2"));
  EXPECT_FALSE(showing("s3"));
  EXPECT_FALSE(showing("s4"));
  EXPECT_TRUE(showing("ratingWindow"));
}

// Records the drag events its picture receives.
class DragRecorder : public engine::Script {
 public:
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<DragRecorder>("DragRecorder").build();
    return scriptType;
  }
  int begun{0};
  float totalDx{0};
  float totalDy{0};

 protected:
  void onBeginDrag() override { ++begun; }
  void onDrag(float dx, float dy) override {
    totalDx += dx;
    totalDy += dy;
  }
};

TEST_F(WindowHostTest, ADragOverAPictureSendsBeginDragThenItsMovementUpwardPositive) {
  DragRecorder* recorder = nullptr;
  host->runtime().addScene(99, [&recorder](engine::Scene& scene) {
    auto& picture = scene.root().addChild("dragged", {200, 200}, {0, 0, 0});
    picture.addPicture("splash/emblem.png");
    recorder = &picture.addScript<DragRecorder>();
  });
  host->runtime().loadSceneNow(99);
  host->frame();
  int x = 0;
  int y = 0;
  SDL_RenderLogicalToWindow(host->renderer(), 270, 480, &x, &y);
  float scale = 1;
  SDL_RenderGetScale(host->renderer(), &scale, nullptr);
  const auto push = [&](SDL_Event event) {
    event.button.windowID = SDL_GetWindowID(host->window());
    SDL_PushEvent(&event);
    host->frame();
  };
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = x;
  down.button.y = y;
  push(down);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.state = SDL_BUTTON_LMASK;
  move.motion.x = x;
  move.motion.y = y - 20;
  move.motion.xrel = 0;
  move.motion.yrel = -20;
  push(move);
  push(move);
  host->frame();
  EXPECT_EQ(recorder->begun, 1);
  EXPECT_NEAR(recorder->totalDy, 40 / scale, 2) << "moving up is positive";
  EXPECT_NEAR(recorder->totalDx, 0, 0.01);
}

TEST_F(WindowHostTest, ThePersonAnswersTheConsentFormWithAClick) {
  host.reset();
  options.consent.mode = platform::ConsentMode::Form;
  options.consent.infoDelay = 0;
  host = std::make_unique<host::WindowHost>(app::definition(), options);
  host->runtime().loadSceneNow(2);
  controller = host->runtime().currentScene()->findScript<AdsDemo>();
  // The services answer on the real clock: frames at about sixty a second, as the window runs them.
  const auto pacedFrame = [this] {
    host->frame();
    SDL_Delay(16);
  };
  for (int i = 0; i < 240 && !platform::consentManager().consent().has_value(); ++i) pacedFrame();
  auto& consent = dynamic_cast<platform::SimulatedConsent&>(platform::consentManager());
  for (int i = 0; i < 240 && !consent.formOpen(); ++i) pacedFrame();
  ASSERT_TRUE(consent.formOpen());
  testing_support::pressAtCentre(*host, render::overlay_layout::consentNonPersonalised);
  for (int i = 0; i < 3; ++i) host->frame();
  EXPECT_FALSE(consent.formOpen());
  ASSERT_TRUE(controller->currentConsent.has_value());
  EXPECT_EQ(controller->currentConsent->status, platform::ConsentStatus::NonPersonalized);
}

TEST_F(WindowHostTest, AnIdleAppStopsDrawing) {
  for (int i = 0; i < 3; ++i) host->frame();
  EXPECT_FALSE(host->drewLastFrame());
  controller->Back(scene().find("s4"));
  host->frame();
  EXPECT_TRUE(host->drewLastFrame());
}

// An advertisement covers the whole canvas: a change of the panel under it presents nothing until
// it closes, and the frame that shows it closed shows the change.
TEST_F(WindowHostTest, WhatChangesUnderAnAdvertisementShowsWhenItCloses) {
  platform::SimulatedAdvertising& ads = showInterstitial();
  ASSERT_TRUE(host->drewLastFrame()) << "the advertisement comes up";
  for (int i = 0; i < 3; ++i) host->frame();
  controller->Back(scene().find("s4"));
  host->frame();
  EXPECT_FALSE(host->drewLastFrame()) << "a frame under the advertisement was presented";
  closeAdvertisement(ads);
  ASSERT_FALSE(ads.showing().has_value());
  EXPECT_TRUE(host->drewLastFrame()) << "the frame that closed it was not presented";
  EXPECT_TRUE(showing("s4"));
}

// The banner and the share note lie under the advertisement: their coming and going shows nothing,
// and the advertisement's closing shows everything as it then is.
TEST_F(WindowHostTest, WhatTheAdvertisementCoversComesAndGoesWithoutAFrame) {
  platform::SimulatedAdvertising& ads = showInterstitial();
  ASSERT_TRUE(host->drewLastFrame()) << "the advertisement comes up";
  Share* share = scene().findScript<Share>();
  ASSERT_NE(share, nullptr);
  // Each change ends with the frame that shows it, if any does.
  struct Step {
    const char* what;
    std::function<void()> changeAndFrame;
    bool drawn;
  };
  const Step steps[] = {
      {"the banner comes", [&] { ads.show(platform::ad_kind::bannerBottom); host->frame(); }, false},
      {"the banner goes", [&] { ads.hide(platform::ad_kind::bannerBottom); host->frame(); }, false},
      {"the share note comes", [&] { share->OnShareClicked(); host->frame(); }, false},
      {"the advertisement closes",
       [&] {
         closeAdvertisement(ads);
       },
       true},
  };
  for (const auto& [what, changeAndFrame, drawn] : steps) {
    changeAndFrame();
    EXPECT_EQ(host->drewLastFrame(), drawn) << what;
  }
  EXPECT_FALSE(ads.showing().has_value());
}

}  // namespace

// A still app of one scene, with a script that waits two seconds when asked to.
class Waiter : public engine::Script {
 public:
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<Waiter>("Waiter").build();
    return scriptType;
  }
  void waitTwoSeconds() {
    startTask([]() -> engine::FrameTask { co_await engine::waitSeconds(2); }());
  }
};

class StillWindowTest : public ::testing::Test {
 protected:
  StillWindowTest() {
    app.title = "still";
    app.scenes[0] = [this](engine::Scene& scene) {
      waiter = &scene.root().addChild("waiter").addScript<Waiter>();
      scene.root().addImage({20, 20, 20, 255});
      // Hidden until a test shows it.
      dots = &scene.root().addChild("dots", {72, 16});
      dots->addImage({200, 200, 200, 255}).setAnimation(engine::Animation::LoadingDots);
      dots->setActive(false);
    };
    app.stateLine = [](const engine::Runtime&) { return std::string(); };
    options.assetsDir = MODCATALOG_TEST_ASSETS;
    window = std::make_unique<host::WindowHost>(app, options);
  }

  host::AppDefinition app;
  host::Options options;
  std::unique_ptr<host::WindowHost> window;
  Waiter* waiter{nullptr};
  engine::SceneObject* dots{nullptr};
};

// Loading dots move without any change to the scene, in steps: while they are in view the window
// draws when a step begins and sleeps until the next one; once they are hidden it draws once more
// and sleeps until input.
TEST_F(StillWindowTest, AVisibleAnimationDrawsEachOfItsStepsOnceAndSleepsBetweenThem) {
  dots->setActive(true);
  window->frame();
  EXPECT_TRUE(window->drewLastFrame()) << "the frame that shows the dots draws them";
  // A step lasts half a second: of ten frames run straight after one another, at most one can see a new
  // step begin.
  int drawn = 0;
  for (int frame = 0; frame < 10; ++frame) {
    window->frame();
    drawn += window->drewLastFrame() ? 1 : 0;
  }
  EXPECT_LE(drawn, 1) << "within a step nothing moves";
  const std::optional<int> sleep = window->sleepMilliseconds();
  ASSERT_TRUE(sleep.has_value()) << "between steps it sleeps";
  EXPECT_GE(*sleep, 0);
  EXPECT_LE(*sleep, 500) << "until the next step at most";
  // The window's own sleep ends at the next step, unless an event of the display's wakes it first.
  bool drewTheNextStep = false;
  for (int wake = 0; wake < 3 && !drewTheNextStep; ++wake) {
    window->idle();
    window->frame();
    drewTheNextStep = window->drewLastFrame();
  }
  EXPECT_TRUE(drewTheNextStep) << "the frame after the sleep draws the next step";

  dots->setActive(false);
  window->frame();
  EXPECT_TRUE(window->drewLastFrame()) << "the frame that hides the dots draws them away";
  window->frame();
  EXPECT_FALSE(window->drewLastFrame());
  EXPECT_EQ(window->sleepMilliseconds(), -1);
}

// What the app reports without changing the picture, such as an advertisement's event or a call to
// a service, presents no frame; a change of what is drawn does.
TEST_F(StillWindowTest, OnlyAChangeOfWhatIsDrawnPresentsAFrame) {
  window->frame();
  window->frame();
  ASSERT_FALSE(window->drewLastFrame());
  window->runtime().report("event", "onInterstitialLoaded true");
  window->runtime().report("api", "ads load 3");
  window->frame();
  EXPECT_FALSE(window->drewLastFrame()) << "the same picture is not presented again";
  for (const Uint8 unchanged : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_MOVED}) {
    testing_support::pushWindowEvent(*window, unchanged);
    window->frame();
    EXPECT_FALSE(window->drewLastFrame()) << "window event " << int{unchanged} << " left the picture as it was";
  }
  testing_support::pushWindowEvent(*window, SDL_WINDOWEVENT_EXPOSED);
  window->frame();
  EXPECT_TRUE(window->drewLastFrame()) << "an exposed window is drawn again";
  dots->setActive(true);
  dots->setActive(false);
  window->frame();
  EXPECT_TRUE(window->drewLastFrame()) << "an object shown and hidden is drawn";
}

TEST_F(StillWindowTest, AStillWindowSleepsUntilInputAndATimedWaitWakesItWhenDue) {
  window->frame();
  EXPECT_FALSE(window->sleepMilliseconds().has_value()) << "the first frame drew";
  window->frame();
  window->frame();
  EXPECT_EQ(window->sleepMilliseconds(), -1) << "nothing moves and nothing is due: it sleeps until input";

  waiter->waitTwoSeconds();
  window->frame();
  const std::optional<int> sleep = window->sleepMilliseconds();
  ASSERT_TRUE(sleep.has_value());
  // The real clock has moved on by the time of the question, by how much depends on the machine.
  EXPECT_GT(*sleep, 0);
  EXPECT_LE(*sleep, 2000) << "it wakes when the wait is due, not before and not a frame later";

  engine::PointerInput(window->runtime()).press(10, 10);
  window->runtime().post([] {});
  window->frame();
  EXPECT_FALSE(window->sleepMilliseconds().has_value()) << "a frame that delivered an event keeps the loop awake";
}
