// Saving skins to the gallery: the save tasks' log lines, the direct saves' place in the interstitial
// alternation, the empty sixth slot, and a notice that follows only a save the gallery stored.
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "catalog/ModConfig.h"
#include "platform/services/Platform.h"
#include "platform/services/Storage.h"
#include "skins/SaveSkin.h"
#include "support/MainScene.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MainSceneTest;

class SkinSaveTest : public MainSceneTest {
 protected:
  // The placed SaveSkin of skin 1's panel, shown.
  SaveSkin& placed() {
    controller().Back(panel(7));
    return *app().scene().findScript<SaveSkin>();
  }
  fs::path galleryImage(std::string_view name) {
    return fs::path(app().dataDirectory()) / "Pictures" / "Skins Minecraft" / name;
  }
  std::vector<std::string> logs() {
    std::vector<std::string> lines;
    for (const auto& line : app().traceOf("log")) lines.push_back(line.substr(line.find(" log ") + 5));
    return lines;
  }
};

TEST_F(SkinSaveTest, TheSaveTasksWriteTheirOwnLinesOnEitherRoad) {
  struct Case {
    const char* name;
    int slot;
    bool assetsThere;
    std::vector<std::string> lines;
  };
  const testing_support::ScratchDirectory scratch;
  const std::string missing = (fs::path(scratch.path()) / "no-assets").string();
  const Case cases[] = {
      {"slot 1 stored", 1, true, {"SAVE ONE", "SAVE THREE"}},
      {"slot 1 missing", 1, false, {"SAVE ONE", "Cannot read " + missing + "/nudzusk1.png: No such file or directory", "SAVE TWO"}},
      {"slot 2 stored", 2, true, {"SKIN DOWNLOAD"}},
      {"slot 2 missing", 2, false, {"Cannot read " + missing + "/nudzusk2.png: No such file or directory", "SKIN NOT DOWNLOAD"}},
      {"slot 3 stored", 3, true, {}},
  };
  for (const Case& test : cases) {
    platform::ServiceSettings settings;
    if (!test.assetsThere) settings.storage.assets = missing;
    start(settings);
    SaveSkin& saver = placed();
    app().clearTrace();
    switch (test.slot) {
      case 1: saver.SaveSkinToGallery1(); break;
      case 2: saver.SaveSkinToGallery2(); break;
      default: saver.SaveSkinToGallery3(); break;
    }
    app().frames(2);
    EXPECT_EQ(logs(), test.lines) << test.name;
    EXPECT_EQ(app().linesWith(" gallery ").size(), test.assetsThere ? 1U : 0U) << test.name;
  }
}

TEST_F(SkinSaveTest, DirectSavesTakeTurnsWithPanelChangesInShowingInterstitials) {
  start();
  SaveSkin& saver = placed();
  state::AdsDemo::ads = false;
  app().clearTrace();
  saver.SaveSkinToGallery4();
  EXPECT_TRUE(state::AdsDemo::ads);
  EXPECT_TRUE(app().linesWith("api ads show 3").empty()) << "the first save of a pair shows none";
  saver.SaveSkinToGallery5();
  EXPECT_FALSE(state::AdsDemo::ads);
  EXPECT_EQ(app().linesWith("api ads show 3").size(), 1U);
  app().frames(2);
  EXPECT_TRUE(fs::exists(galleryImage(ModConfig::Skin4)));
  EXPECT_TRUE(fs::exists(galleryImage(ModConfig::Skin5)));
}

TEST_F(SkinSaveTest, TheEmptySixthSlotReadsTheAssetsDirectoryItselfAndFails) {
  start();
  SaveSkin& saver = placed();
  app().clearTrace();
  saver.SaveSkinToGallery6();
  app().runFor(3);
  EXPECT_EQ(logs(), (std::vector<std::string>{"Cannot read " + std::string(MODCATALOG_TEST_ASSETS) + ": Is a directory"}));
  EXPECT_TRUE(app().linesWith(" gallery ").empty());
  EXPECT_TRUE(app().linesWith("skinToast").empty()) << "a failed save shows no notice";
}

TEST_F(SkinSaveTest, ANoticeFollowsOnlyAStoredImage) {
  enum class Outcome { Stored, NoAsset, GalleryRefuses };
  struct Case {
    const char* name;
    Outcome outcome;
    bool viaVideo;
  };
  const Case cases[] = {{"direct, stored", Outcome::Stored, false},
                        {"direct, no asset", Outcome::NoAsset, false},
                        {"direct, the gallery refuses", Outcome::GalleryRefuses, false},
                        {"paid by a video, stored", Outcome::Stored, true},
                        {"paid by a video, no asset", Outcome::NoAsset, true},
                        {"paid by a video, the gallery refuses", Outcome::GalleryRefuses, true}};
  const testing_support::ScratchDirectory scratch;
  for (const Case& test : cases) {
    platform::ServiceSettings settings;
    if (test.outcome == Outcome::NoAsset) settings.storage.assets = (fs::path(scratch.path()) / "no-assets").string();
    start(settings);
    // A file where the pictures folder should be: the image is read, and the gallery cannot store it.
    if (test.outcome == Outcome::GalleryRefuses) std::ofstream(fs::path(app().dataDirectory()) / "Pictures") << "not a folder";
    SaveSkin& saver = placed();
    app().clearTrace();
    if (test.viaVideo) {
      state::SaveSkin::isSkin1 = true;
      controller().onRewardedVideoFinished(1, "coins");
    } else {
      saver.SaveSkinToGallery1();
    }
    app().runFor(4);
    const auto notices = app().linesWith(test.viaVideo ? "show toast" : "show skinToast");
    const auto stored = app().linesWith(" gallery ");
    if (test.outcome != Outcome::Stored) {
      EXPECT_TRUE(notices.empty()) << test.name;
      EXPECT_TRUE(stored.empty()) << test.name;
      EXPECT_EQ(app().traceOf("error").size(), test.outcome == Outcome::GalleryRefuses ? 1U : 0U) << test.name;
      continue;
    }
    ASSERT_EQ(notices.size(), 1U) << test.name;
    ASSERT_EQ(stored.size(), 1U) << test.name;
    // The controller's notice comes a second after the image is stored, the SaveSkin's at once.
    const double storedAt = std::stod(stored[0]);
    EXPECT_DOUBLE_EQ(std::stod(notices[0]), storedAt + (test.viaVideo ? 1 : 0)) << test.name;
  }
}

// Keeps each save's answer until the test gives it, as a gallery that stores images off the main
// thread would answer: after the save task has ended.
class LaterGallery final : public platform::Gallery {
 public:
  void saveImage(std::span<const std::uint8_t>, std::string_view, std::string_view,
                 std::function<void(bool stored)> stored) override {
    answers_.push_back(std::move(stored));
  }
  int waiting() const { return static_cast<int>(answers_.size()); }
  void answer(bool stored) {
    for (const auto& each : answers_) each(stored);
    answers_.clear();
  }

 private:
  std::vector<std::function<void(bool stored)>> answers_;
};

// The answer comes after the save task has ended, and may come after the main scene has ended too:
// then the notice it would have started belongs to a script that no longer lives, and nothing
// happens.
TEST_F(SkinSaveTest, AGalleryThatAnswersLaterGetsTheNoticeOnlyWhenStoredAndItsScriptStillLives) {
  enum class Road { Direct, PaidByAVideo };
  struct Case {
    const char* name;
    Road road;
    bool stored;
    bool sceneGoneFirst;
  };
  const Case cases[] = {{"direct, stored", Road::Direct, true, false},
                        {"direct, refused", Road::Direct, false, false},
                        {"paid by a video, stored", Road::PaidByAVideo, true, false},
                        {"paid by a video, refused", Road::PaidByAVideo, false, false},
                        {"direct, stored after the scene ended", Road::Direct, true, true},
                        {"paid by a video, stored after the scene ended", Road::PaidByAVideo, true, true}};
  for (const Case& test : cases) {
    start();
    SaveSkin& saver = placed();
    LaterGallery later;
    platform::Services services = platform::installedServices();
    services.gallery = &later;
    const platform::PlatformScope withLaterGallery(services);
    if (test.road == Road::PaidByAVideo) {
      state::SaveSkin::isSkin1 = true;
      controller().onRewardedVideoFinished(1, "coins");
    } else {
      saver.SaveSkinToGallery1();
    }
    app().runFor(1);
    ASSERT_EQ(later.waiting(), 1) << test.name;
    if (test.sceneGoneFirst) {
      app().runtime().loadScene(0);
      app().frames(2);
      ASSERT_EQ(app().scene().buildNumber(), 0) << test.name;
    }
    app().clearTrace();
    later.answer(test.stored);
    app().runFor(2);
    const auto notices = app().linesWith(test.road == Road::PaidByAVideo ? "show toast" : "show skinToast");
    EXPECT_EQ(notices.size(), test.stored && !test.sceneGoneFirst ? 1U : 0U) << test.name;
    EXPECT_TRUE(app().traceOf("error").empty()) << test.name;
  }
}

TEST_F(SkinSaveTest, ANoticeAskedForOnItsOwnShowsAtOnceForTwoSeconds) {
  start();
  SaveSkin& saver = placed();
  app().clearTrace();
  saver.Toast();
  EXPECT_TRUE(app().has("15.000 show skinToast"));
  app().runFor(2.1);
  EXPECT_TRUE(app().has("17.000 hide skinToast"));
}

}  // namespace
