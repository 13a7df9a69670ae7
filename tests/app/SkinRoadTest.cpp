// Every road a person can take between picking a skin and a finished video, pressed on the scene's
// own buttons and back key: what the gallery holds at the end is the skin on screen when the video
// finished, or nothing when no video finished. And a video page with no video ready says so, and
// asks for the video again in the frame one loads.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ads/AdvertisingSetup.h"
#include "captions/Captions.h"
#include "catalog/ModConfig.h"
#include "support/MainScene.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MainSceneTest;

class SkinRoadTest : public MainSceneTest {
 protected:
  // "tap NAME" presses that object's button, "key" the back key, "watch [NAME]" a video page's
  // button (the skin's by default); each then lets interstitials and videos run their course.
  void take(const std::string& step) {
    std::istringstream words(step);
    std::string verb;
    std::string name;
    words >> verb >> name;
    if (verb == "tap") {
      app().object(name).button()->press();
    } else if (verb == "key") {
      app().device().pressBackKeyForNextFrame();
    } else {
      ASSERT_EQ(verb, "watch") << step;
      app().object(name.empty() ? "skinWatchVideo" : name).button()->press();
    }
    app().runFor(verb == "watch" ? 7 : 4);
  }

  std::vector<std::string> gallery() {
    std::vector<std::string> names;
    const fs::path album = fs::path(app().dataDirectory()) / "Pictures" / "Skins Minecraft";
    if (!fs::exists(album)) return names;
    for (const auto& entry : fs::directory_iterator(album)) names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(SkinRoadTest, AFinishedVideoSavesTheSkinOnScreenAndNothingElse) {
  struct Road {
    const char* name;
    platform::AdSimulationSettings ads;
    std::vector<std::string> steps;
    std::vector<std::string> saved;
  };
  platform::AdSimulationSettings closedEarly;
  closedEarly.rewardOutcome = platform::RewardOutcome::Skip;
  platform::AdSimulationSettings noFill;
  noFill.fill = platform::AdFill::NoFill;
  const std::string skin1(ModConfig::Skin1);
  const std::string skin2(ModConfig::Skin2);
  const std::string skin3(ModConfig::Skin3);
  const std::string skin5(ModConfig::Skin5);
  const Road roads[] = {
      {"the picked skin", {}, {"tap homeSkins", "tap skin1Card", "tap skin1Save", "watch"}, {skin1}},
      {"another pick after going back by the arrows", {},
       {"tap homeSkins", "tap skin1Card", "tap skin1Save", "tap s14BackArrow", "tap s7BackArrow", "tap skin3Card",
        "tap skin3Save", "watch"},
       {skin3}},
      {"another pick after going back by the back key", {},
       {"tap homeSkins", "tap skin4Card", "key", "tap skin5Card", "tap skin5Save", "watch"}, {skin5}},
      {"another pick after leaving the video page by the back key", {},
       {"tap homeSkins", "tap skin1Card", "tap skin1Save", "key", "tap skin2Card", "tap skin2Save", "watch"}, {skin2}},
      {"no, thanks, then save again", {},
       {"tap homeSkins", "tap skin2Card", "tap skin2Save", "tap skinNoThanks", "tap skin2Save", "watch"}, {skin2}},
      {"no, thanks, then no video", {},
       {"tap homeSkins", "tap skin2Card", "tap skin2Save", "tap skinNoThanks", "tap s8BackArrow", "tap homeMods",
        "tap mod1Card", "tap modInstall", "watch installWatchVideo"},
       {skin1}},
      {"a video closed early", closedEarly, {"tap homeSkins", "tap skin3Card", "tap skin3Save", "watch"}, {}},
      {"no video to show", noFill, {"tap homeSkins", "tap skin3Card", "tap skin3Save", "watch"}, {}},
  };
  for (const Road& road : roads) {
    testing_support::resetSharedState();
    platform::ServiceSettings settings;
    settings.ads = road.ads;
    start(settings);
    for (const std::string& step : road.steps) take(step);
    EXPECT_EQ(gallery(), road.saved) << road.name;
  }
}

TEST_F(SkinRoadTest, AVideoPageWithoutAVideoSaysSoUntilOneLoads) {
  platform::ServiceSettings settings;
  settings.ads.fill = platform::AdFill::Manual;
  for (const char* language : {"en", "ar"}) {
    testing_support::resetSharedState();
    start(settings);
    app().device().setLanguage(language);
    for (const std::string step : {"tap homeSkins", "tap skin2Card", "tap skin2Save"}) take(step);
    const engine::TextLabel& prompt = *app().object("skinVideoPrompt").label();
    EXPECT_EQ(prompt.text(), captions::noVideoYet.now()) << language;
    take("watch");
    EXPECT_TRUE(app().linesWith("api ads show 128").empty()) << "no video to show";

    ASSERT_TRUE(app().services().ads().deliverNamed("onRewardedVideoLoaded", {"false"}));
    app().frames(1);
    EXPECT_EQ(prompt.text(), captions::watchToSave.now()) << language << ": the page asks for the video again";
    take("watch");
    EXPECT_EQ(app().linesWith("api ads show 128").size(), 1U) << language << ": and the button shows it";
  }
}

// A video that loads while the main scene is loaded again reaches no controller: the new one reads
// what the service holds when it sets up its receivers, so its video page asks for the video before
// any load of its own has answered.
TEST_F(SkinRoadTest, AVideoThatLoadedBetweenTwoControllersIsReadyOnTheNewOnesPage) {
  start();
  controller().showRewardedVideo();
  app().runFor(5.1);
  ASSERT_EQ(app().linesWith("api ads load 128").size(), 2U) << "the used-up video is asked for again";
  app().runtime().loadScene(2);
  app().clearTrace();
  app().runFor(1);
  ASSERT_TRUE(app().ads().isReady(platform::ad_kind::rewardedVideo)) << "loaded with no controller to hear it";
  ASSERT_TRUE(app().linesWith("event onRewardedVideo").empty());
  ASSERT_EQ(app().linesWith("api ads receiver rewarded").size(), 1U);
  controller().Back(panel(14));
  app().frames(1);
  EXPECT_EQ(app().object("skinVideoPrompt").label()->text(), captions::watchToSave.now());
}

}  // namespace
