// What a screen reader is shown of the main scene: the panel in front as a frame named by its title,
// its controls named by the words they show in the device language, the screenshots described from
// the catalogue, the install bar's value, the character that can be moved, the dialog in front
// alone, the stars by their rating, and an advertisement as a frame of its own over what it covers,
// which is neither showing nor enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "platform/engine/KeyboardFocus.h"
#include "platform/window/AccessibleTree.h"
#include "skins/SelectMod.h"
#include "support/MainScene.h"

namespace {

using host::AccessibleKind;
using host::AccessibleNode;

class AccessibleTreeTest : public testing_support::MainSceneTest {
 protected:
  AccessibleNode tree(host::OverlayState overlays = {}) {
    overlays.language = app().device().language();
    return host::accessibleTree(app().scene(), app::definition().accessible, app::definition().title, overlays,
                                app().runtime().focus().focused());
  }
  void showPanel(int number) {
    controller().Back(panel(number));
    app().frames(1);
  }
  static const AccessibleNode* named(const AccessibleNode& frame, AccessibleKind kind, const std::string& name) {
    for (const AccessibleNode& child : frame.children) {
      if (child.kind == kind && child.name == name) return &child;
    }
    return nullptr;
  }
};

struct HomeCase {
  const char* language;
  const char* mods;
  const char* policy;
};

class HomeInLanguage : public AccessibleTreeTest, public testing::WithParamInterface<HomeCase> {};

TEST_P(HomeInLanguage, NamesEveryControlByTheWordsItShows) {
  start();
  // The captions follow the language as their panel shows again.
  app().device().setLanguage(GetParam().language);
  showPanel(3);
  showPanel(2);
  const AccessibleNode frame = tree();
  EXPECT_EQ(frame.kind, AccessibleKind::Frame);
  EXPECT_EQ(frame.name, "Block Mods & Skins");
  const AccessibleNode* mods = named(frame, AccessibleKind::PushButton, GetParam().mods);
  ASSERT_NE(mods, nullptr);
  EXPECT_TRUE(mods->showing);
  EXPECT_TRUE(mods->enabled);
  EXPECT_NE(named(frame, AccessibleKind::Link, GetParam().policy), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeInLanguage,
                         testing::Values(HomeCase{"en", "Mods", "Privacy policy"},
                                         HomeCase{"ar", "المودات", "سياسة الخصوصية"}),
                         [](const auto& name) { return std::string(name.param.language); });

TEST_F(AccessibleTreeTest, APanelIsAFrameNamedByItsTitleWithItsBackArrowNamed) {
  start();
  showPanel(3);
  const AccessibleNode frame = tree();
  EXPECT_EQ(frame.name, "Mods");
  EXPECT_NE(named(frame, AccessibleKind::PushButton, "Back"), nullptr);
  // The home panel's controls are not in front.
  EXPECT_EQ(named(frame, AccessibleKind::PushButton, "Skins"), nullptr);
}

// Every control the keyboard can reach is focusable, and the one the focus is on says so; none is
// focused before the first key.
TEST_F(AccessibleTreeTest, TheControlWithTheKeyboardFocusIsFocusedAndNoOtherIs) {
  start();
  const auto focusedNames = [](const AccessibleNode& frame) {
    std::vector<std::string> names;
    for (const AccessibleNode& child : frame.children) {
      if (child.focused) names.push_back(child.name);
    }
    return names;
  };
  const AccessibleNode before = tree();
  EXPECT_TRUE(focusedNames(before).empty());
  const AccessibleNode* mods = named(before, AccessibleKind::PushButton, "Mods");
  ASSERT_NE(mods, nullptr);
  EXPECT_TRUE(mods->focusable);
  app().runtime().focus().key(engine::FocusKey::Next);
  app().frames(1);
  const engine::SceneObject* focused = app().runtime().focus().focused();
  ASSERT_NE(focused, nullptr);
  const AccessibleNode frame = tree();
  const std::vector<std::string> names = focusedNames(frame);
  ASSERT_EQ(names.size(), 1U);
  for (const AccessibleNode& child : frame.children) {
    if (child.focused) {
      EXPECT_EQ(child.object, focused->handle());
    }
  }
}

TEST_F(AccessibleTreeTest, TheScreenshotsAreDescribedFromTheCatalogue) {
  start();
  state::SelectMod::MOD = 1;
  showPanel(5);
  const AccessibleNode frame = tree();
  const AccessibleNode* first = named(frame, AccessibleKind::PushButton, "Clockwork Lanterns, screenshot 1 of 2");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->description, "Clockwork Lanterns, screenshot 1 of 2");
  EXPECT_NE(named(frame, AccessibleKind::PushButton, "Clockwork Lanterns, screenshot 2 of 2"), nullptr);
  // Opened large in the viewer, it keeps that name over the count shown below it.
  app().object("mod1Screen2").button()->press();
  app().frames(1);
  const AccessibleNode viewer = tree();
  EXPECT_EQ(viewer.object, app().object("screenViewer").handle());
  EXPECT_NE(named(viewer, AccessibleKind::PushButton, "Clockwork Lanterns, screenshot 2 of 2"), nullptr);
}

TEST_F(AccessibleTreeTest, TheInstallBarIsAProgressBarWithItsValue) {
  start();
  showPanel(12);
  app().object("installBar").image()->setFillAmount(0.4F);
  const AccessibleNode frame = tree();
  const auto bar = std::ranges::find_if(frame.children, [](const auto& node) { return node.kind == AccessibleKind::ProgressBar; });
  ASSERT_NE(bar, frame.children.end());
  EXPECT_NEAR(bar->value, 40.0, 1e-4);
}

TEST_F(AccessibleTreeTest, TheCharacterIsAPictureThatCanBeMoved) {
  start();
  showPanel(7);
  EXPECT_NE(named(tree(), AccessibleKind::MovablePicture, "Skin 1"), nullptr);
}

TEST_F(AccessibleTreeTest, TheRatingPromptInFrontIsTheOnlyFrame) {
  start();
  app().object("homeRate").button()->press();
  app().frames(1);
  const AccessibleNode frame = tree();
  EXPECT_EQ(frame.object, app().object("ratingWindow").handle());
  EXPECT_EQ(named(frame, AccessibleKind::PushButton, "Mods"), nullptr);
}

TEST_F(AccessibleTreeTest, WhatAnAdvertisementCoversIsNeitherShowingNorEnabled) {
  start();
  host::OverlayState covered;
  covered.advertisement = 3;
  const AccessibleNode frame = tree(covered);
  const AccessibleNode* mods = named(frame, AccessibleKind::PushButton, "Mods");
  ASSERT_NE(mods, nullptr);
  EXPECT_FALSE(mods->showing);
  EXPECT_FALSE(mods->enabled);
}

// An advertisement is a frame of its own over the panel it covers, named by its title, with its
// close control, which shows only a cross, named in the device language and reached by the keyboard.
TEST_F(AccessibleTreeTest, AnAdvertisementIsAFrameOfItsOwnWithItsCloseControlNamed) {
  struct Case {
    const char* language;
    int advertisement;
    const char* title;
    const char* close;
  };
  start();
  for (const Case& shown : {Case{"en", 3, "Test interstitial", "Close"}, Case{"ar", 128, "Test rewarded video", "إغلاق"}}) {
    app().device().setLanguage(shown.language);
    host::OverlayState covered;
    covered.advertisement = shown.advertisement;
    covered.rewardSecondsLeft = 4.2;
    for (const bool focused : {false, true}) {
      covered.faceFocus = focused ? host::FaceControl::AdClose : host::FaceControl::None;
      const AccessibleNode frame = tree(covered);
      ASSERT_FALSE(frame.children.empty());
      const AccessibleNode& face = frame.children.back();
      EXPECT_EQ(face.kind, AccessibleKind::Frame);
      EXPECT_EQ(face.name, shown.title);
      EXPECT_TRUE(face.showing);
      const AccessibleNode* close = named(face, AccessibleKind::PushButton, shown.close);
      ASSERT_NE(close, nullptr) << shown.language;
      EXPECT_EQ(close->object, host::kAdvertisementCloseKey);
      EXPECT_TRUE(close->showing && close->enabled && close->focusable);
      EXPECT_EQ(close->focused, focused) << shown.language;
      EXPECT_EQ(named(face, AccessibleKind::Label, "Reward in 5 s") != nullptr, shown.advertisement == 128);
    }
  }
  // Without an advertisement there is no such frame.
  const AccessibleNode frame = tree();
  EXPECT_TRUE(std::ranges::none_of(frame.children, [](const auto& node) { return node.kind == AccessibleKind::Frame; }));
}

// A screen reader reads no glyph: each of the rating prompt's stars, plain or lit, is named by the
// rating it gives, in the device language.
TEST_F(AccessibleTreeTest, TheRatingPromptsStarsAreNamedByTheirRating) {
  struct Case {
    const char* language;
    std::vector<std::string> names;
  };
  for (const Case& rated : {Case{"en", {"1 star", "2 stars", "3 stars", "4 stars", "5 stars"}},
                            Case{"ru", {"1 звезда", "2 звезды", "3 звезды", "4 звезды", "5 звёзд"}},
                            Case{"ar", {"نجمة واحدة", "نجمتان", "3 نجوم", "4 نجوم", "5 نجوم"}}}) {
    start();
    app().device().setLanguage(rated.language);
    app().object("homeRate").button()->press();
    app().frames(1);
    const AccessibleNode prompt = tree();
    for (std::size_t star = 0; star < rated.names.size(); ++star) {
      const AccessibleNode* named = AccessibleTreeTest::named(prompt, AccessibleKind::PushButton, rated.names[star]);
      ASSERT_NE(named, nullptr) << rated.language << " " << rated.names[star];
      EXPECT_EQ(named->object, app().object("star" + std::to_string(star + 1)).handle());
    }
    EXPECT_EQ(named(prompt, AccessibleKind::PushButton, "☆"), nullptr);
    // A press lights the stars up to it, drawn over the plain ones, which keep the same names.
    app().object("star4").button()->press();
    app().frames(1);
    const AccessibleNode lit = tree();
    const AccessibleNode* four = named(lit, AccessibleKind::PushButton, rated.names[3]);
    ASSERT_NE(four, nullptr) << rated.language;
    EXPECT_EQ(named(lit, AccessibleKind::PushButton, "★"), nullptr);
  }
}

TEST_F(AccessibleTreeTest, TheShareNoteIsANotificationInTheDeviceLanguage) {
  start();
  app().device().setLanguage("ar");
  host::OverlayState shown;
  shown.shareNote = host::ShareNote::Copied;
  EXPECT_NE(named(tree(shown), AccessibleKind::Notification, "تم نسخ الرابط إلى الحافظة"), nullptr);
}

}  // namespace
