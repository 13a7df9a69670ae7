// The main scene in a right-to-left language is mirrored as a phone mirrors it, and the pointer
// follows what is drawn: the back arrow stands at the top right and presses there, a bar fills
// from the right, and the rating stars keep their order. The same checks in English hold the
// unmirrored layout.
#include <cmath>
#include <ostream>

#include "platform/engine/PointerInput.h"
#include "platform/render/OffscreenCanvas.h"
#include "support/MainScene.h"
#include "support/ThemeColours.h"

namespace {

using testing_support::MainSceneTest;

constexpr engine::Color kArrowButton{44, 58, 77, 255};

bool near(engine::Color actual, engine::Color expected) {
  return std::abs(actual.r - expected.r) <= 6 && std::abs(actual.g - expected.g) <= 6 && std::abs(actual.b - expected.b) <= 6;
}

struct Direction {
  const char* language;
  bool mirrored;
};

// Names the case in gtest's messages and in ctest's test names, which would otherwise carry the
// struct's bytes, a pointer among them, and differ from one build to the next.
void PrintTo(const Direction& direction, std::ostream* out) { *out << direction.language; }

class MirroredLayoutTest : public MainSceneTest, public testing::WithParamInterface<Direction> {
 protected:
  void SetUp() override {
    start();
    app().device().setLanguage(GetParam().language);
  }
  engine::Rect rectOf(const char* name) { return app().object(name).canvasRect(); }
  engine::Color at(float x, float y) { return canvas.pixel(static_cast<int>(x), static_cast<int>(y)); }
  void draw() { canvas.draw(app().scene(), {}); }

  render::OffscreenCanvas canvas{std::string(MODCATALOG_TEST_ASSETS)};
};

TEST_P(MirroredLayoutTest, TheBackArrowStandsAtTheTopOnTheLayoutsStartSide) {
  controller().Back(panel(3));
  draw();
  const engine::Rect arrow = rectOf("s3BackArrow");
  EXPECT_LT(arrow.y, 96);
  const float centre = arrow.x + arrow.width / 2;
  EXPECT_EQ(centre > engine::kCanvasWidth / 2, GetParam().mirrored) << centre;
  // Drawn there, and nothing of it on the other side.
  EXPECT_TRUE(near(at(centre, arrow.y + 10), kArrowButton));
  EXPECT_FALSE(near(at(engine::kCanvasWidth - centre, arrow.y + 10), kArrowButton));
  // A card's thumbnail is on the start side of its name.
  EXPECT_EQ(rectOf("mod1Thumb").x > rectOf("mod1Name").x, GetParam().mirrored);
}

TEST_P(MirroredLayoutTest, APressOnTheDrawnBackArrowPressesIt) {
  controller().Back(panel(3));
  draw();
  const engine::Rect arrow = rectOf("s3BackArrow");
  const float x = arrow.x + arrow.width / 2;
  const float y = arrow.y + arrow.height / 2;
  ASSERT_TRUE(near(at(x, y + 20), kArrowButton)) << "the press lands on what is drawn";
  engine::PointerInput pointer(app().runtime());
  // The arrow's unmirrored place presses nothing.
  pointer.press(engine::kCanvasWidth - x, y);
  pointer.release(engine::kCanvasWidth - x, y);
  app().runFor(0.1);
  EXPECT_TRUE(showing(3));
  pointer.press(x, y);
  pointer.release(x, y);
  app().runFor(0.1);
  EXPECT_TRUE(showing(2)) << visiblePanels();
}

TEST_P(MirroredLayoutTest, ABarFillsFromTheLayoutsStartSide) {
  controller().Back(panel(12));
  controller().loadingImage->setFillAmount(0.3F);
  draw();
  const engine::Rect bar = rectOf("installBar");
  const float y = bar.y + bar.height / 2;
  int filled = 0;
  float first = bar.x + bar.width;
  float last = bar.x;
  for (float x = bar.x; x < bar.x + bar.width; ++x) {
    if (!near(at(x, y), testing_support::paletteColour(catalog::theme_entry::progress))) continue;
    ++filled;
    first = std::min(first, x);
    last = std::max(last, x);
  }
  EXPECT_NEAR(filled, bar.width * 0.3F, 3);
  if (GetParam().mirrored) {
    EXPECT_GE(last, bar.x + bar.width - 2) << "filled up to the right end";
  } else {
    EXPECT_LE(first, bar.x + 1) << "filled from the left end";
  }
}

TEST_P(MirroredLayoutTest, TheRatingStarsKeepTheirOrderLeftToRight) {
  const char* stars[] = {"star1", "star2", "star3", "star4", "star5", "star11", "star55"};
  const float lefts[] = {-160, -80, 0, 80, 160, -160, 160};
  for (std::size_t i = 0; i < std::size(stars); ++i) {
    const engine::Rect star = rectOf(stars[i]);
    EXPECT_FLOAT_EQ(star.x + star.width / 2, engine::kCanvasWidth / 2 + lefts[i]) << stars[i];
    const engine::Rect glyph = rectOf((std::string(stars[i]) + "Glyph").c_str());
    EXPECT_FLOAT_EQ(glyph.x, star.x) << stars[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MirroredLayoutTest,
                         testing::Values(Direction{"en", false}, Direction{"ar", true}, Direction{"fa", true}),
                         [](const auto& shown) { return std::string(shown.param.language); });

}  // namespace
