// What a finished rewarded video pays for: the install before any skin, the lowest waiting skin
// next, one claim per video, and nothing when nothing waits.
#include "skins/SaveSkin.h"
#include "skins/SelectMod.h"
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

struct Claims {
  bool install;
  std::array<bool, 5> skins;
};

void setClaims(const Claims& claims) {
  state::AdsDemo::isDown = claims.install;
  state::SaveSkin::isSkin1 = claims.skins[0];
  state::SaveSkin::isSkin2 = claims.skins[1];
  state::SaveSkin::isSkin3 = claims.skins[2];
  state::SaveSkin::isSkin4 = claims.skins[3];
  state::SaveSkin::isSkin5 = claims.skins[4];
}

Claims currentClaims() {
  return {state::AdsDemo::isDown, {state::SaveSkin::isSkin1, state::SaveSkin::isSkin2, state::SaveSkin::isSkin3, state::SaveSkin::isSkin4, state::SaveSkin::isSkin5}};
}

TEST_F(MainSceneTest, AFinishedVideoServesExactlyOneClaimInTheirOrder) {
  struct Case {
    const char* what;
    Claims before;
    std::string panelAfter;
    Claims after;
  };
  const Case cases[] = {
      {"install over skins", {true, {true, false, true, false, false}}, "s12", {false, {true, false, true, false, false}}},
      {"lowest skin first", {false, {false, true, false, true, false}}, "s8", {false, {false, false, false, true, false}}},
      {"the only skin", {false, {false, false, false, false, true}}, "s11", {false, {false, false, false, false, false}}},
      {"nothing waits", {false, {false, false, false, false, false}}, "s2", {false, {false, false, false, false, false}}},
  };
  for (const auto& testCase : cases) {
    start();
    setClaims(testCase.before);
    app().clearTrace();
    controller().onRewardedVideoFinished(1, "coins");
    EXPECT_EQ(visiblePanels(), testCase.panelAfter) << testCase.what;
    const Claims after = currentClaims();
    EXPECT_EQ(after.install, testCase.after.install) << testCase.what;
    EXPECT_EQ(after.skins, testCase.after.skins) << testCase.what;
    EXPECT_EQ(app().trace().back(), "15.000 log onRewardedVideoFinished. Reward: 1 coins")
        << testCase.what << ": the handler's line comes after the dispatch";
  }
}

TEST_F(MainSceneTest, TheRewardAmountIsLoggedInItsOrdinaryDecimalForm) {
  const std::pair<const char*, const char*> amounts[] = {
      {"100000", "100000"}, {"1e5", "100000"}, {"0.5", "0.5"}, {"0.0001", "0.0001"}, {"1", "1"}, {"-2.25", "-2.25"}};
  start();
  for (const auto& [given, logged] : amounts) {
    app().clearTrace();
    app().ads().deliverNamed("onRewardedVideoFinished", {given, "gems"});
    app().frames(1);
    EXPECT_EQ(app().traceOf("log").back(), app().traceOf("log").back().substr(0, 6) + " log onRewardedVideoFinished. Reward: " +
                                                 logged + " gems")
        << given;
  }
}

TEST_F(MainSceneTest, WaitingSkinsAreServedOneVideoAtATime) {
  start();
  state::SaveSkin::isSkin2 = true;
  state::SaveSkin::isSkin4 = true;
  controller().onRewardedVideoFinished(1, "coins");
  EXPECT_EQ(visiblePanels(), "s8");
  EXPECT_TRUE(state::SaveSkin::isSkin4);
  controller().onRewardedVideoFinished(1, "coins");
  EXPECT_EQ(visiblePanels(), "s10");
  EXPECT_FALSE(state::SaveSkin::isSkin4);
}

TEST_F(MainSceneTest, AfterIsSkinFalseOnlyTheInstallCanBePaidFor) {
  start();
  setClaims({false, {true, true, true, true, true}});
  controller().isSkinFalse();
  controller().onRewardedVideoFinished(1, "coins");
  EXPECT_EQ(visiblePanels(), "s2");
  state::AdsDemo::isDown = true;
  controller().onRewardedVideoFinished(1, "coins");
  EXPECT_EQ(visiblePanels(), "s12");
}

TEST_F(MainSceneTest, AVideoClosedBeforeItsEndPaysNothingAndAnotherIsLoaded) {
  start({{}, {.rewardOutcome = platform::RewardOutcome::Skip}});
  state::SaveSkin::isSkin3 = true;
  app().clearTrace();
  controller().showRewardedVideo();
  app().runFor(6);
  EXPECT_TRUE(state::SaveSkin::isSkin3);
  EXPECT_EQ(visiblePanels(), "s2");
  EXPECT_TRUE(app().has("20.000 log onRewardedVideoClosed. Finished - False"));
  EXPECT_TRUE(app().has("20.000 api ads load 128"));
}

TEST_F(MainSceneTest, AWatchedVideoPaysForTheWaitingSkinThroughTheService) {
  start();
  state::SaveSkin::isSkin1 = true;
  app().clearTrace();
  controller().showRewardedVideo();
  EXPECT_EQ(app().trace()[0], "15.000 api ads can-show 128 rewardPlacement -> true");
  EXPECT_EQ(app().trace()[1], "15.000 api ads show 128 rewardPlacement");
  app().runFor(5.1);
  EXPECT_EQ(visiblePanels(), "s7");
  EXPECT_FALSE(state::SaveSkin::isSkin1);
  const auto closing = app().linesWith("20.000 ");
  ASSERT_GE(closing.size(), 4U);
  EXPECT_EQ(closing.front(), "20.000 event onRewardedVideoFinished 1 coins");
  EXPECT_TRUE(app().has("20.000 log onRewardedVideoClosed. Finished - True"));
}

TEST_F(MainSceneTest, NoVideoReadyMeansNothingHappensAndTheClaimsStay) {
  start({{}, {.fill = platform::AdFill::NoFill}});
  state::SaveSkin::isSkin5 = true;
  app().clearTrace();
  controller().showRewardedVideo();
  EXPECT_EQ(app().trace(), std::vector<std::string>{"15.000 api ads can-show 128 rewardPlacement -> false"});
  EXPECT_TRUE(state::SaveSkin::isSkin5);
}

TEST_F(MainSceneTest, ReloadingTheMainSceneResetsTheAdvertisingFlagsButKeepsThePicks) {
  start();
  state::AdsDemo::ads = true;
  state::AdsDemo::interIsShow = true;
  state::AdsDemo::isDown = true;
  state::AdsDemo::LoadA = false;
  state::SaveSkin::isSkin4 = true;
  state::SelectMod::SKIN = 4;
  app().runtime().loadScene(2);
  app().frames(2);
  EXPECT_FALSE(state::AdsDemo::ads);
  EXPECT_FALSE(state::AdsDemo::interIsShow);
  EXPECT_FALSE(state::AdsDemo::isDown);
  EXPECT_TRUE(state::AdsDemo::LoadA);
  EXPECT_TRUE(state::SaveSkin::isSkin4);
  EXPECT_EQ(state::SelectMod::SKIN, 4);
  ASSERT_NE(controller().saveskin, nullptr);
  controller().onRewardedVideoFinished(1, "coins");
  EXPECT_EQ(visiblePanels(), "s10") << "a skin waiting from before the reload is still served";
}

}  // namespace
