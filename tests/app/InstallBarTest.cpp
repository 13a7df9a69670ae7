// The controller's install button and bar: a press arms the install for a video, the finished video
// fills the bar in exactly 100 steps over five seconds, and the next press moves on.
#include "catalog/ModConfig.h"
#include "catalog/Palette.h"
#include "install/InstallLabel.h"
#include "skins/SelectMod.h"
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

TEST_F(MainSceneTest, TheInstallRoadGoesFromVideoToBarToReadyPanel) {
  start();
  controller().LoadingFile();
  EXPECT_EQ(visiblePanels(), "s15");
  EXPECT_TRUE(state::AdsDemo::isDown);
  EXPECT_TRUE(state::AdsDemo::LoadA);

  controller().onRewardedVideoFinished(1, "coins");
  EXPECT_EQ(visiblePanels(), "s12");
  EXPECT_FALSE(state::AdsDemo::isDown);
  app().clearTrace();
  app().runFor(4.99);
  EXPECT_TRUE(state::AdsDemo::LoadA) << "the bar is not full before five seconds";
  app().runFor(0.02);
  EXPECT_FALSE(state::AdsDemo::LoadA);
  EXPECT_EQ(controller().btnText->text(), "INSTALL");

  const auto fills = app().traceOf("fill");
  ASSERT_EQ(fills.size(), 100U);
  EXPECT_EQ(fills.front(), "15.050 fill installBar 0.01");
  EXPECT_EQ(fills[49], "17.500 fill installBar 0.4999998");
  EXPECT_EQ(fills.back(), "20.000 fill installBar 0.9999993");
  EXPECT_TRUE(app().has("20.000 text installButtonText INSTALL"));

  controller().LoadingFile();
  EXPECT_EQ(visiblePanels(), "s13");
  EXPECT_TRUE(state::AdsDemo::LoadA);
  controller().LoadingFile();
  EXPECT_EQ(visiblePanels(), "s15") << "the press after that asks for a video again";
}

TEST_F(MainSceneTest, LoadFileFillsTheBarWithoutAVideoOrAPanelChange) {
  start();
  state::AdsDemo::isDown = true;
  controller().loadFile();
  EXPECT_FALSE(state::AdsDemo::isDown);
  app().runFor(5.1);
  EXPECT_EQ(visiblePanels(), "s2");
  EXPECT_FALSE(state::AdsDemo::LoadA);
  EXPECT_TRUE(app().linesWith("api ads show 128").empty());
}

TEST_F(MainSceneTest, APressWhileTheBarFillsArmsAnotherVideoAndTheFillStillCompletes) {
  start();
  state::AdsDemo::isDown = true;
  controller().onRewardedVideoFinished(1, "coins");
  app().runFor(2);
  controller().LoadingFile();
  EXPECT_EQ(visiblePanels(), "s15");
  EXPECT_TRUE(state::AdsDemo::isDown);
  app().runFor(3.1);
  EXPECT_FALSE(state::AdsDemo::LoadA);
}

// A caption that says what a full bar means changes in the frame the bar completes, not the frame
// after: the install page's status, and a guide's button on the ready panel.
TEST_F(MainSceneTest, ABarsCaptionChangesInTheFrameTheBarCompletes) {
  struct Case {
    int panel;
    const char* bar;
    const char* caption;
    const char* completed;
  };
  for (const Case& shown : {Case{12, "installBar", "installPreparing", "The mod is ready to install"},
                            Case{13, "guide1Bar", "guide1ButtonText", "Install"}}) {
    start();
    controller().Back(panel(shown.panel));
    if (shown.panel == 12) {
      state::AdsDemo::isDown = true;
      controller().onRewardedVideoFinished(1, "coins");
    } else {
      app().object("guide1").setActive(true);
      app().object("guide1Button").button()->press();
    }
    const engine::Image& bar = *app().object(shown.bar).image();
    const engine::TextLabel& caption = *app().object(shown.caption).label();
    int frames = 0;
    while (bar.fillAmount() < 0.999F && frames++ < 400) {
      EXPECT_NE(caption.text(), shown.completed) << shown.caption << " before the bar completes";
      app().frames(1);
    }
    ASSERT_LT(frames, 400) << shown.bar << " did not complete";
    EXPECT_EQ(caption.text(), shown.completed) << shown.caption << " in the frame " << shown.bar << " completes";
  }
}

// The install button is the controller's alone: its face keeps the theme's colour throughout, and
// its label changes only when the bar completes, to "INSTALL", on the second round as on the first.
TEST_F(MainSceneTest, TheInstallButtonKeepsItsFaceAndOnlyItsLabelChangesWhenTheBarCompletes) {
  const engine::Palette palette = catalog::palette();
  start();
  const engine::Image& face = *app().object("installButton").image();
  const engine::TextLabel& label = *app().object("installButtonText").label();
  const std::string laidOut = label.text();
  for (int round = 1; round <= 2; ++round) {
    controller().LoadingFile();
    ASSERT_EQ(visiblePanels(), "s15") << "round " << round;
    app().clearTrace();
    controller().onRewardedVideoFinished(1, "coins");
    app().runFor(4.9);
    EXPECT_EQ(label.text(), round == 1 ? laidOut : "INSTALL") << "round " << round << ", while the bar fills";
    app().runFor(0.2);
    ASSERT_FALSE(state::AdsDemo::LoadA) << "round " << round;
    EXPECT_EQ(app().linesWith("text installButtonText").size(), 1U) << "round " << round;
    EXPECT_TRUE(app().linesWith("color installButton").empty()) << "round " << round;
    EXPECT_EQ(face.color(), *palette.find("primary")) << "round " << round;
    EXPECT_EQ(label.text(), "INSTALL") << "round " << round;
    controller().LoadingFile();
    ASSERT_EQ(visiblePanels(), "s13") << "round " << round;
  }
}

// A guide's button reads the install label once its bar is full, picked in the language of that
// moment and kept on later showings; the scene its next press loads has a button that hands the
// chosen mod's package to the game when the person presses it, and nothing is handed over before.
TEST_F(MainSceneTest, AGuidesInstallLabelLeadsToASceneWhoseButtonHandsTheModToTheGame) {
  for (const char* language : {"en", "ar"}) {
    testing_support::resetSharedState();
    start();
    app().device().setLanguage(language);
    state::SelectMod::MOD = 3;
    controller().Back(panel(13));
    app().frames(1);
    app().object("guide3Button").button()->press();
    app().runFor(6);
    const std::string picked = std::string(install::installLabel.now());
    EXPECT_EQ(app().object("guide3ButtonText").label()->text(), picked) << language;
    app().device().setLanguage(std::string(language) == "en" ? "ru" : "en");
    controller().Back(panel(5));
    controller().Back(panel(13));
    app().frames(1);
    EXPECT_EQ(app().object("guide3ButtonText").label()->text(), picked) << language << ", shown again";
    app().device().setLanguage(language);
    app().clearTrace();
    app().object("guide3Button").button()->press();
    app().runFor(1);
    ASSERT_EQ(app().scene().buildNumber(), 21) << language;
    EXPECT_TRUE(app().traceOf("open").empty()) << language << ": nothing is handed over as the scene starts";
    app().object("guideInstall").button()->press();
    app().frames(2);
    const std::string handedOver = "open files/" + std::string(ModConfig::FileName3);
    const auto opened = app().traceOf("open");
    ASSERT_EQ(opened.size(), 1U) << language;
    EXPECT_NE(opened.front().find(handedOver), std::string::npos) << opened.front();
  }
}

}  // namespace
