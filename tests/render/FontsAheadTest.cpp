// The texts the window lays out on a worker before its first frame: those of the visible labels,
// each with its style, its width and its layout's direction, an empty one standing for its style's
// face; and the fonts that come back draw them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/render/FontsAhead.h"

namespace {

// The texts of a scene of four labels, one of them hidden and one empty, in that language.
std::vector<render::TextAhead> textsOf(const char* language) {
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  device.setLanguage(language);
  runtime.addScene(0, [](engine::Scene& scene) {
    scene.root().addChild("title", {400, 60}).addLabel("Block Mods").style(40, engine::TextAlignment::Centre, true);
    engine::SceneObject& hidden = scene.root().addChild("hidden", {300, 40});
    hidden.addLabel("Not shown");
    hidden.setActive(false);
    scene.root().addChild("filledLater", {500, 40}).addLabel("");
    engine::SceneObject& panel = scene.root().addChild("panel", {520, 200});
    panel.addChild("inner", {250, 30}).addLabel("مرحبا");
  });
  runtime.loadSceneNow(0);
  std::vector<render::TextAhead> texts = render::visibleTexts(*runtime.currentScene());
  runtime.endScene();
  return texts;
}

TEST(FontsAheadTest, EveryVisibleLabelWithItsStyleWidthAndDirection) {
  struct Expected {
    const char* language;
    engine::LayoutDirection direction;
  };
  for (const Expected expected : {Expected{"en", engine::LayoutDirection::LeftToRight},
                                  Expected{"ar", engine::LayoutDirection::RightToLeft}}) {
    SCOPED_TRACE(expected.language);
    const std::vector<render::TextAhead> texts = textsOf(expected.language);
    ASSERT_EQ(texts.size(), 3U);
    EXPECT_EQ(texts[0].utf8, "Block Mods");
    EXPECT_EQ(texts[0].style.pixelSize, 40);
    EXPECT_TRUE(texts[0].style.bold);
    EXPECT_EQ(texts[0].width, 400);
    // The label its script fills at the first frame: a letter, for its style's face.
    EXPECT_EQ(texts[1].utf8, "A");
    EXPECT_EQ(texts[1].width, 500);
    EXPECT_EQ(texts[2].utf8, "مرحبا");
    EXPECT_EQ(texts[2].width, 250);
    for (const render::TextAhead& text : texts) EXPECT_EQ(text.style.direction, expected.direction);
  }
}

TEST(FontsAheadTest, TheFontsFoundAheadHaveTheTextsFaces) {
  std::unique_ptr<render::FontLibrary> fonts = render::findFontsAhead(textsOf("en")).get();
  ASSERT_NE(fonts, nullptr);
  for (const char32_t letter : {U'B', U'م'}) {
    const render::FontFace& face = fonts->faceFor(letter, false);
    EXPECT_FALSE(face.file.empty());
    EXPECT_TRUE(fonts->covers(face, letter));
  }
}

}  // namespace
