// The stand-in that answers the services for the person while a scenario plays in the window: on
// the virtual clock, with the services as the window has them (nothing closes by itself), it closes
// an interstitial and a rewarded video and answers the consent form after the headless delays,
// with the headless outcome, and leaves alone what a scenario with manual services drives itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Runtime.h"
#include "platform/host/ServiceStack.h"
#include "platform/window/StandInPerson.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

// The services' answers as the app would receive them, with the clock reading of each.
class Answers final : public platform::InterstitialListener,
                      public platform::RewardedVideoListener,
                      public platform::ConsentFormListener {
 public:
  explicit Answers(const engine::Clock& clock) : clock_(clock) {}

  std::optional<engine::Ticks> closedAt;
  std::optional<bool> closedFinished;
  bool rewarded{false};
  std::optional<platform::ConsentStatus> consentChosen;
  bool formLoaded{false};

  void onInterstitialLoaded(bool) override {}
  void onInterstitialFailedToLoad() override {}
  void onInterstitialShowFailed() override {}
  void onInterstitialShown() override {}
  void onInterstitialClosed() override { closedAt = clock_.now(); }
  void onInterstitialClicked() override {}
  void onInterstitialExpired() override {}

  void onRewardedVideoLoaded(bool) override {}
  void onRewardedVideoFailedToLoad() override {}
  void onRewardedVideoShowFailed() override {}
  void onRewardedVideoShown() override {}
  void onRewardedVideoFinished(double, std::string) override { rewarded = true; }
  void onRewardedVideoClosed(bool finished) override {
    closedAt = clock_.now();
    closedFinished = finished;
  }
  void onRewardedVideoExpired() override {}
  void onRewardedVideoClicked() override {}

  void onConsentFormLoaded() override { formLoaded = true; }
  void onConsentFormError(const platform::ConsentFailure&) override {}
  void onConsentFormOpened() override {}
  void onConsentFormClosed(const platform::ConsentRecord& consent) override {
    closedAt = clock_.now();
    consentChosen = consent.status;
  }

 private:
  const engine::Clock& clock_;
};

class StandInPersonTest : public ::testing::Test {
 protected:
  void start(platform::AdSimulationSettings ads, platform::ConsentSimulationSettings consent) {
    platform::ServiceSettings settings;
    settings.ads = ads;
    settings.consent = consent;
    services = std::make_unique<platform::ServiceStack>(runtime, settings, platform::HostKind::Window);
    person = std::make_unique<host::StandInPerson>(*services, clock, ads, consent);
    interstitials = services->ads().setInterstitialCallbacks(answers);
    videos = services->ads().setRewardedVideoCallbacks(answers);
  }

  // Frames as the window plays a scenario: the frame, then the stand-in.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      runtime.runFrame();
      person->answerDue();
    }
  }

  void show(int kind) {
    services->ads().initialize(kAppKey, platform::ad_kind::initialised, true);
    services->ads().setLoaded(kind, true);
    shownAt = clock.now();
    services->ads().show(kind);
  }

  double secondsUntilClosed() const {
    return static_cast<double>(*answers.closedAt - shownAt) / static_cast<double>(clock.ticksPerSecond());
  }

  engine::VirtualClock clock{kFramesPerSecond};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  Answers answers{clock};
  std::unique_ptr<platform::ServiceStack> services;
  std::unique_ptr<host::StandInPerson> person;
  platform::Subscription interstitials;
  platform::Subscription videos;
  engine::Ticks shownAt{0};
};

struct AdCase {
  const char* name;
  int kind;
  platform::RewardOutcome outcome;
  double seconds;
  bool finished;
};

class StandInAdvertisementTest : public StandInPersonTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(StandInAdvertisementTest, WhatIsShownClosesAfterTheHeadlessDurationWithTheHeadlessOutcome) {
  const AdCase& adCase = GetParam();
  platform::AdSimulationSettings ads;
  ads.interstitialDuration = adCase.seconds;
  ads.rewardDuration = adCase.seconds;
  ads.rewardOutcome = adCase.outcome;
  start(ads, {});
  show(adCase.kind);
  frames(static_cast<int>(adCase.seconds * kFramesPerSecond) - 1);
  EXPECT_FALSE(answers.closedAt.has_value()) << "closed before its time";
  frames(3);
  ASSERT_TRUE(answers.closedAt.has_value()) << "still shown after its time";
  EXPECT_NEAR(secondsUntilClosed(), adCase.seconds, 2.0 / kFramesPerSecond);
  EXPECT_FALSE(services->ads().showing().has_value());
  if (adCase.kind == platform::ad_kind::rewardedVideo) {
    EXPECT_EQ(answers.rewarded, adCase.finished);
    EXPECT_EQ(answers.closedFinished, adCase.finished);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shown, StandInAdvertisementTest,
    ::testing::Values(
        AdCase{"Interstitial", platform::ad_kind::interstitial, platform::RewardOutcome::Finish, 3, true},
        AdCase{"RewardedVideoWatched", platform::ad_kind::rewardedVideo, platform::RewardOutcome::Finish, 5, true},
        AdCase{"RewardedVideoSkipped", platform::ad_kind::rewardedVideo, platform::RewardOutcome::Skip, 4, false}),
    [](const ::testing::TestParamInfo<AdCase>& shown) { return std::string(shown.param.name); });

TEST_F(StandInPersonTest, TheConsentFormIsAnsweredAfterTheHeadlessDelayWithTheHeadlessChoice) {
  platform::ConsentSimulationSettings consent;
  consent.mode = platform::ConsentMode::Form;
  consent.userDelay = 2;
  // Not the default choice, so that the answer is seen to come from the settings.
  consent.choice = platform::ConsentStatus::NonPersonalized;
  start({}, consent);
  const std::unique_ptr<platform::ConsentForm> form = services->consent().buildForm(answers);
  form->load();
  for (int i = 0; i < 3 * kFramesPerSecond && !answers.formLoaded; ++i) frames(1);
  ASSERT_TRUE(answers.formLoaded);
  shownAt = clock.now();
  form->showAsDialog();
  frames(2 * kFramesPerSecond - 1);
  EXPECT_FALSE(answers.consentChosen.has_value()) << "answered before its time";
  frames(3);
  ASSERT_TRUE(answers.consentChosen.has_value()) << "still open after its time";
  EXPECT_EQ(*answers.consentChosen, platform::ConsentStatus::NonPersonalized);
  EXPECT_NEAR(secondsUntilClosed(), 2, 2.0 / kFramesPerSecond);
  EXPECT_FALSE(services->consent().formOpen());
}

// With manual services a scenario delivers every event itself, in the window as headless.
TEST_F(StandInPersonTest, WithManualServicesNothingIsAnsweredForTheScenario) {
  platform::AdSimulationSettings ads;
  ads.fill = platform::AdFill::Manual;
  start(ads, {});
  show(platform::ad_kind::interstitial);
  frames(30 * kFramesPerSecond);
  EXPECT_FALSE(answers.closedAt.has_value());
  EXPECT_EQ(services->ads().showing(), platform::ad_kind::interstitial);
}

}  // namespace
