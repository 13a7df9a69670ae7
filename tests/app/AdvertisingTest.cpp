// The controller's side of the advertising service: the two set-ups, reloads after failures, the
// precache line, the banner view's position, the permission answers and the consent diagnostics.
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

TEST_F(MainSceneTest, FailedLoadsAreAskedForAgainTenSecondsLater) {
  start({{}, {.fill = platform::AdFill::NoFill}});
  EXPECT_TRUE(app().has("6.000 log onInterstitialFailedToLoad"));
  EXPECT_TRUE(app().has("6.000 log onRewardedVideoFailedToLoad"));
  app().runFor(2);
  const auto loads = app().linesWith("api ads load");
  EXPECT_EQ(loads, (std::vector<std::string>{"5.500 api ads load 3", "5.500 api ads load 128", "16.000 api ads load 3",
                                             "16.000 api ads load 128"}));
  EXPECT_TRUE(state::AdsDemo::interIsShow) << "a failed interstitial load opens the gate";
}

TEST_F(MainSceneTest, APrecachedInterstitialWritesTheZendoryLineFirst) {
  start();
  app().clearTrace();
  app().ads().deliverNamed("onInterstitialLoaded", {"true"});
  app().frames(1);
  EXPECT_EQ(app().traceOf("log"), (std::vector<std::string>{"15.000 log Zendory. Interstitial loaded. isPrecache - true",
                                                            "15.000 log onInterstitialLoaded"}));
}

TEST_F(MainSceneTest, TheBannerViewSitsATenthOfTheScreenAboveTheBottom) {
  const std::pair<int, const char*> screens[] = {{1920, "1728"}, {960, "864"}, {1001, "901"}};
  for (const auto& [height, position] : screens) {
    start();
    app().device().setScreenHeight(height);
    app().clearTrace();
    controller().showBannerView();
    EXPECT_EQ(app().trace(), std::vector<std::string>{"15.000 api ads banner-view " + std::string(position) + " -2 default"});
  }
}

TEST_F(MainSceneTest, TheReducedSetUpLeavesSettingsThreeToTenAtTheServicesDefaults) {
  start({{.mode = platform::ConsentMode::Fail, .failureCode = 3}, {}});
  for (const char* setting : {"testing", "location-check", "autocache 3", "autocache 128"}) {
    EXPECT_TRUE(app().ads().setting(setting).has_value()) << setting;
  }
  for (const char* setting : {"precache-events 3", "smart-banners", "banner-animation", "tablet-banners",
                              "banner-background", "child-directed", "mute-videos-if-call-muted", "shared-instance"}) {
    EXPECT_FALSE(app().ads().setting(setting).has_value()) << setting;
  }
  EXPECT_TRUE(app().has("0.500 api ads initialize 135 consent=false"));
  EXPECT_EQ(visiblePanels(), "s2");
}

TEST_F(MainSceneTest, EachFailureCodeLogsItsOwnLineAndOthersNone) {
  const std::pair<int, const char*> codes[] = {
      {0, "onFailedToUpdateConsentInfo - UNKNOWN"},
      {1, "onFailedToUpdateConsentInfo - INTERNAL - Error on SDK side. Includes JS-bridge or encoding/decoding errors"},
      {2, "onFailedToUpdateConsentInfo - NETWORKING - HTTP errors, parse request/response "},
      {3, "onFailedToUpdateConsentInfo - INCONSISTENT - Incorrect SDK API usage"},
      {7, nullptr},
  };
  for (const auto& [code, line] : codes) {
    start({{.mode = platform::ConsentMode::Fail, .failureCode = code}, {}});
    const auto logged = app().linesWith("log onFailedToUpdateConsentInfo");
    ASSERT_EQ(logged.size(), line ? 3U : 2U) << code;
    EXPECT_EQ(logged[0], "0.500 log onFailedToUpdateConsentInfo");
    EXPECT_TRUE(logged[1].starts_with("0.500 log onFailedToUpdateConsentInfo Reason: ")) << logged[1];
    if (line) {
      EXPECT_EQ(logged[2], "0.500 log " + std::string(line));
    }
    EXPECT_EQ(visiblePanels(), "s2") << "code " << code << " still reaches the first panel";
  }
}

TEST_F(MainSceneTest, PermissionAnswersAreOnlyLogged) {
  start();
  app().clearTrace();
  const std::tuple<const char*, int, const char*> answers[] = {
      {"write-external-storage", 0, "WRITE_EXTERNAL_STORAGE permission granted"},
      {"write-external-storage", -1, "WRITE_EXTERNAL_STORAGE permission grant refused"},
      {"access-coarse-location", 0, "ACCESS_COARSE_LOCATION permission granted"},
      {"access-coarse-location", 2, "ACCESS_COARSE_LOCATION permission grant refused"},
  };
  for (const auto& [permission, result, line] : answers) app().ads().deliverPermission(permission, result);
  app().frames(1);
  const auto logged = app().traceOf("log");
  ASSERT_EQ(logged.size(), 4U);
  for (std::size_t i = 0; i < logged.size(); ++i) EXPECT_EQ(logged[i], "15.000 log " + std::string(std::get<2>(answers[i])));
}

TEST_F(MainSceneTest, TheFormRoadUsesTheRecordAndTheDiagnosticsTellIt) {
  start({{.mode = platform::ConsentMode::Form, .choice = platform::ConsentStatus::Personalized, .userDelay = 1}, {}});
  app().runFor(10);
  EXPECT_TRUE(app().has("4.800 api ads initialize 135 consent=record"));
  EXPECT_TRUE(app().has("0.800 api consent show-form dialog"));
  EXPECT_TRUE(app().linesWith("show-form activity").empty());
  controller().setCustomVendor();
  app().clearTrace();
  controller().getConsentZone();
  controller().getConsentStatus();
  controller().isLoadedConsentForm();
  controller().printCurrentConsent();
  EXPECT_EQ(app().traceOf("log"), (std::vector<std::string>{
                                      "25.000 log getConsentZone: GDPR",
                                      "25.000 log getConsentStatus: PERSONALIZED",
                                      "25.000 log isLoadedConsentForm:  True",
                                      "25.000 log consent.getIabConsentString() - SIM1.GDPR.PERSONALIZED",
                                      "25.000 log consent.hasConsentForVendor() - UNKNOWN",
                                      "25.000 log consent.getStatus() - PERSONALIZED",
                                      "25.000 log consent.getZone() - GDPR",
                                  }));
}

TEST_F(MainSceneTest, TheCustomVendorIsReadBackWithEveryIdentifier) {
  start();
  app().clearTrace();
  controller().setCustomVendor();
  const auto logged = app().traceOf("log");
  ASSERT_EQ(logged.size(), 12U);
  EXPECT_EQ(logged[0], "15.000 log Vendor getName: Block Mods Test Vendor");
  EXPECT_EQ(logged[3], "15.000 log Vendor getPurposeIds: 100");
  EXPECT_EQ(logged[6], "15.000 log Vendor getFeatureIds: 400");
  EXPECT_EQ(logged[11], "15.000 log Vendor getLegitimateInterestPurposeIds: 900");
  EXPECT_TRUE(app().has("15.000 api consent set-vendor org.example.modcatalog.testvendor"));
}

TEST_F(MainSceneTest, WithoutAFormShowingOneSaysSo) {
  start();
  app().clearTrace();
  controller().showFormAsDialog();
  controller().showFormAsActivity();
  controller().isLoadedConsentForm();
  EXPECT_EQ(app().traceOf("log"), (std::vector<std::string>{"15.000 log showForm - false", "15.000 log showForm - false"}));
}

}  // namespace
