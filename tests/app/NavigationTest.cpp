// Panel changes: Back shows exactly one panel, every second LoadScene waits behind the interstitial
// gate, BackSkin returns to the chosen skin, and the back key works where the platform has one.
#include "skins/SelectMod.h"
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

TEST_F(MainSceneTest, TheStartUpRoadEndsWithOnlyTheFirstPanelVisible) {
  start();
  EXPECT_EQ(visiblePanels(), "s2");
  EXPECT_TRUE(state::AdsDemo::LoadA);
  EXPECT_EQ(state::SelectMod::MOD, 1) << "the home panel's SelectMod has started";
}

TEST_F(MainSceneTest, BackShowsItsArgumentAloneAndChangesNoFlag) {
  start();
  state::AdsDemo::ads = true;
  state::AdsDemo::interIsShow = false;
  controller().Back(panel(9));
  EXPECT_EQ(visiblePanels(), "s9");
  EXPECT_TRUE(state::AdsDemo::ads);
  EXPECT_FALSE(state::AdsDemo::interIsShow);
}

TEST_F(MainSceneTest, TheFirstChangeIsImmediateAndTheSecondWaitsForTheInterstitialToClose) {
  start();
  controller().LoadScene(panel(3));
  EXPECT_EQ(visiblePanels(), "s3");
  EXPECT_TRUE(app().linesWith("api ads show 3").empty());

  app().clearTrace();
  controller().LoadScene(panel(4));
  EXPECT_EQ(visiblePanels(), "s3") << "the change waits";
  EXPECT_TRUE(app().has("15.000 api ads show 3"));
  app().runFor(2.9);
  EXPECT_EQ(visiblePanels(), "s3") << "the interstitial is still up";
  app().runFor(0.2);
  EXPECT_EQ(visiblePanels(), "s4");
  EXPECT_TRUE(app().has("18.000 show s4")) << "the panel changes on the frame the interstitial closed";
  EXPECT_FALSE(state::AdsDemo::interIsShow);

  controller().LoadScene(panel(5));
  EXPECT_EQ(visiblePanels(), "s5") << "the third change is immediate again";
}

TEST_F(MainSceneTest, AGatedChangeWithNoInterstitialReadyHappensOnTheNextFrame) {
  start({{}, {.fill = platform::AdFill::Manual}});
  controller().LoadScene(panel(3));
  app().clearTrace();
  controller().LoadScene(panel(4));
  EXPECT_TRUE(app().has("15.000 api ads can-show 3 -> false"));
  EXPECT_TRUE(app().linesWith("api ads show 3").empty());
  app().frames(1);
  EXPECT_EQ(visiblePanels(), "s4");
  EXPECT_TRUE(app().has("15.000 show s4"));
}

TEST_F(MainSceneTest, AStaleGateFromAFailedLoadDoesNotLetALaterChangeThroughEarly) {
  start({{}, {.fill = platform::AdFill::Manual}});
  controller().LoadScene(panel(3));
  app().ads().setLoaded(3, true);
  app().ads().deliverNamed("onInterstitialFailedToLoad", {});
  app().frames(1);
  ASSERT_TRUE(state::AdsDemo::interIsShow);
  controller().LoadScene(panel(4));
  app().frames(5);
  EXPECT_EQ(visiblePanels(), "s3") << "the shown interstitial has not closed yet";
  app().ads().deliverNamed("onInterstitialClosed", {});
  app().frames(1);
  EXPECT_EQ(visiblePanels(), "s4");
}

TEST_F(MainSceneTest, BackSkinReturnsToTheChosenSkinsPanelAndDoesNothingWithoutOne) {
  start();
  controller().Back(panel(14));
  controller().BackSkin();
  EXPECT_EQ(visiblePanels(), "s14") << "no skin chosen yet";
  for (int skin = 1; skin <= 5; ++skin) {
    state::SelectMod::SKIN = skin;
    controller().Back(panel(14));
    controller().BackSkin();
    EXPECT_EQ(visiblePanels(), "s" + std::to_string(6 + skin));
  }
}

TEST_F(MainSceneTest, TheBackKeyShowsItsPanelOnAndroidAndInTheWindowsEditorOnly) {
  const std::pair<engine::RuntimePlatform, bool> platforms[] = {{engine::RuntimePlatform::Android, true},
                                                                {engine::RuntimePlatform::WindowsEditor, true},
                                                                {engine::RuntimePlatform::Linux, false},
                                                                {engine::RuntimePlatform::IPhone, false}};
  for (const auto& [platform, handled] : platforms) {
    start();
    app().device().setPlatform(platform);
    controller().Back(panel(5));
    app().device().pressBackKeyForNextFrame();
    app().frames(1);
    EXPECT_EQ(visiblePanels(), handled ? "s3" : "s5") << engine::platformName(platform);
    app().frames(1);
    EXPECT_EQ(visiblePanels(), handled ? "s3" : "s5") << "one press moves one step";
  }
}

}  // namespace
