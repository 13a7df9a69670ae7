// The texts the window lays out on a worker before its first frame: those of the visible labels,
// each with its style, its width and its layout's direction, an empty one standing for its style's
// face; the fonts that come back draw them; and the frame the worker drew ahead is the one the
// renderer draws, a label changed since drawn again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/render/FontsAhead.h"
#include "platform/render/OffscreenCanvas.h"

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
  std::unique_ptr<render::FontLibrary> fonts = render::prepareFirstFrame(textsOf("en")).get().fonts;
  ASSERT_NE(fonts, nullptr);
  for (const char32_t letter : {U'B', U'م'}) {
    const render::FontFace& face = fonts->faceFor(letter, false);
    EXPECT_FALSE(face.file.empty());
    EXPECT_TRUE(fonts->covers(face, letter));
  }
}

// A splash of a title, a line under it and a picture, and a picture that is not there.
class FrameAheadTest : public ::testing::Test {
 protected:
  FrameAheadTest() {
    runtime.addScene(0, [](engine::Scene& scene) {
      scene.root().addImage({20, 30, 40, 255});
      scene.root().addChild("title", {500, 80}, {0, -200}).addLabel("Block Mods").style(40, engine::TextAlignment::Centre, true);
      scene.root().addChild("line", {500, 50}, {0, -120}).addLabel("مرحبا Mods");
      scene.root().addChild("emblem", {300, 300}, {0, 150}).addPicture("splash/emblem.png");
      scene.root().addChild("missing", {100, 100}, {0, 400}).addPicture("splash/missing.png");
    });
    runtime.loadSceneNow(0);
  }
  ~FrameAheadTest() override { runtime.endScene(); }

  engine::Scene& scene() { return *runtime.currentScene(); }
  render::FrameAhead drawnAhead() {
    return render::prepareFirstFrame(render::visibleTexts(scene()), render::listFrameAhead(scene(), assets)).get().frame;
  }
  static std::vector<engine::Color> pixelsOf(const render::OffscreenCanvas& canvas) {
    std::vector<engine::Color> pixels;
    for (int y = 0; y < engine::kCanvasPixelHeight; y += 3) {
      for (int x = 0; x < engine::kCanvasPixelWidth; x += 3) pixels.push_back(canvas.pixel(x, y));
    }
    return pixels;
  }
  static void paintRed(render::SurfaceHandle& surface) {
    ASSERT_TRUE(surface != nullptr);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  }
  engine::Color centreOf(const render::OffscreenCanvas& canvas, const char* name) {
    const engine::Rect rect = scene().find(name)->canvasRect();
    return canvas.pixel(static_cast<int>(rect.x + rect.width / 2), static_cast<int>(rect.y + rect.height / 2));
  }

  const std::string assets = MODCATALOG_TEST_ASSETS;
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
};

TEST_F(FrameAheadTest, TheFrameDrawnAheadIsTheRenderersOwn) {
  render::OffscreenCanvas own(assets);
  own.draw(scene(), {});
  render::OffscreenCanvas fromAhead(assets);
  render::FrameAhead frame = drawnAhead();
  ASSERT_EQ(frame.texts.size(), 2U);
  ASSERT_EQ(frame.pictures.size(), 2U);
  EXPECT_TRUE(frame.pictures[1].decoded == nullptr);
  EXPECT_NE(frame.pictures[1].error.find("splash/missing.png"), std::string::npos) << frame.pictures[1].error;
  fromAhead.renderer().keepAhead(scene(), std::move(frame));
  EXPECT_EQ(fromAhead.renderer().texts().size(), 2U);
  fromAhead.draw(scene(), {});
  EXPECT_EQ(pixelsOf(fromAhead), pixelsOf(own));
}

TEST_F(FrameAheadTest, TheFrameUsesWhatWasDrawnAheadUnlessTheLabelChangedSince) {
  render::FrameAhead frame = drawnAhead();
  // Marked, so that the frame shows which drawings it used.
  for (render::TextDrawnAhead& text : frame.texts) paintRed(text.drawn);
  paintRed(frame.pictures[0].decoded);
  scene().find("line")->label()->setText("Skins");
  render::OffscreenCanvas canvas(assets);
  canvas.renderer().keepAhead(scene(), std::move(frame));
  canvas.draw(scene(), {});
  const engine::Color red{255, 0, 0, 255};
  EXPECT_EQ(centreOf(canvas, "title"), red);
  EXPECT_EQ(centreOf(canvas, "emblem"), red);
  EXPECT_NE(centreOf(canvas, "line"), red) << "a label whose text changed kept its old drawing";
}

}  // namespace
