// The keyboard in the window under a virtual display: Tab, Shift+Tab and Enter move the focus and
// press what it is on, each move draws a frame, Escape goes back to where the focus was, the
// pointer hides the ring until the next key, and the consent form and an interstitial are answered
// and closed by keys alone.
#include <gtest/gtest.h>

#include <memory>

#include "app/AdsDemo.h"
#include "app/Scenes.h"
#include "platform/services/ConsentManager.h"
#include "platform/simulated/SimulatedAdvertising.h"
#include "platform/simulated/SimulatedConsent.h"
#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"
#include "window/HomeWindow.h"
#include "window/WindowPresses.h"

namespace {

class WindowKeyboardTest : public testing_support::HomeWindow {
 protected:
  std::string focused() {
    const engine::SceneObject* object = host->runtime().focus().focused();
    return object != nullptr ? object->name() : "-";
  }
  void key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
    testing_support::pushKey(*host, code, modifiers);
    host->frame();
  }

};

TEST_F(WindowKeyboardTest, TabShiftTabAndEnterMoveAndPressAndEachMoveDrawsAFrame) {
  for (int i = 0; i < 3; ++i) host->frame();
  ASSERT_FALSE(host->drewLastFrame());
  key(SDLK_TAB);
  EXPECT_EQ(focused(), "homeMods");
  EXPECT_TRUE(host->drewLastFrame()) << "the ring is shown";
  key(SDLK_TAB);
  EXPECT_EQ(focused(), "homeSkins");
  EXPECT_TRUE(host->drewLastFrame()) << "the ring moved";
  key(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(focused(), "homeMods");
  key(SDLK_RETURN);
  EXPECT_TRUE(showing("s3"));
  EXPECT_EQ(focused(), "s3BackArrow") << "the new panel's first control";
  key(SDLK_DOWN);
  EXPECT_EQ(focused(), "mod1Card");
  key(SDLK_ESCAPE);
  host->frame();
  EXPECT_TRUE(showing("s2"));
  EXPECT_EQ(focused(), "homeMods") << "back where it was";
}

TEST_F(WindowKeyboardTest, AClickHidesTheRingAndTheNextKeyOnlyShowsIt) {
  key(SDLK_TAB);
  key(SDLK_TAB);
  ASSERT_EQ(focused(), "homeSkins");
  const engine::Rect empty = scene().find("homeMods")->canvasRect();
  // Above the first button, where no control lies.
  testing_support::pushButtonEvent(*host, SDL_MOUSEBUTTONDOWN, empty.x + 10, empty.y - 30);
  host->frame();
  testing_support::pushButtonEvent(*host, SDL_MOUSEBUTTONUP, empty.x + 10, empty.y - 30);
  host->frame();
  EXPECT_FALSE(host->runtime().focus().ringShown());
  key(SDLK_TAB);
  EXPECT_TRUE(host->runtime().focus().ringShown());
  EXPECT_EQ(focused(), "homeSkins");
}

TEST_F(WindowKeyboardTest, TheConsentFormIsAnsweredByKeysAndEscapeDoesNotCloseIt) {
  options.consent.mode = platform::ConsentMode::Form;
  options.consent.infoDelay = 0;
  open();
  // The services answer on the real clock: frames at about sixty a second, as the window runs them.
  auto& consent = dynamic_cast<platform::SimulatedConsent&>(platform::consentManager());
  for (int i = 0; i < 600 && !consent.formOpen(); ++i) {
    host->frame();
    SDL_Delay(16);
  }
  ASSERT_TRUE(consent.formOpen());
  key(SDLK_ESCAPE);
  EXPECT_TRUE(consent.formOpen()) << "the form has no close control";
  key(SDLK_TAB);
  key(SDLK_DOWN);
  key(SDLK_SPACE);
  for (int i = 0; i < 3; ++i) host->frame();
  EXPECT_FALSE(consent.formOpen());
  ASSERT_TRUE(controller->currentConsent.has_value());
  EXPECT_EQ(controller->currentConsent->status, platform::ConsentStatus::NonPersonalized);
}

TEST_F(WindowKeyboardTest, AnInterstitialClosesByItsFocusedCloseControlOrByEscape) {
  auto& ads = dynamic_cast<platform::SimulatedAdvertising&>(platform::advertising());
  ads.initialize("0123456789abcdef0123456789abcdef0123456789abcdef", platform::ad_kind::initialised, true);
  for (const SDL_Keycode closing : {SDLK_RETURN, SDLK_ESCAPE}) {
    ads.setLoaded(platform::ad_kind::interstitial, true);
    ads.show(platform::ad_kind::interstitial);
    host->frame();
    ASSERT_TRUE(ads.showing().has_value());
    if (closing == SDLK_RETURN) {
      key(SDLK_RETURN);
      EXPECT_TRUE(ads.showing().has_value()) << "Enter presses only a focused close control";
      key(SDLK_TAB);
    }
    key(closing);
    for (int i = 0; i < 3 && ads.showing(); ++i) host->frame();
    EXPECT_FALSE(ads.showing().has_value()) << SDL_GetKeyName(closing);
    EXPECT_TRUE(showing("s2")) << "the app did not see the key";
  }
}

}  // namespace
