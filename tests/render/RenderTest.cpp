// The renderer checked by pixels where that proves something: theme colours, a bar's filled width,
// hidden panels, the notice. Tolerances allow for antialiased edges; no screen is compared whole.
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <numeric>
#include <string>
#include <vector>

#include <SDL2/SDL_image.h>

#include "app/Scenes.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/PixelArt.h"
#include "skins/SelectMod.h"
#include "support/MainScene.h"
#include "support/ThemeColours.h"

namespace {

using testing_support::MainSceneTest;

bool near(engine::Color actual, engine::Color expected, int tolerance = 6) {
  return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

class RenderTest : public MainSceneTest {
 protected:
  void SetUp() override { start(); }
  void draw(host::OverlayState overlays = {}) { canvas.draw(app().scene(), overlays); }
  engine::Rect rectOf(const char* name) { return app().object(name).canvasRect(); }
  engine::Color at(float x, float y) { return canvas.pixel(static_cast<int>(x), static_cast<int>(y)); }

  render::OffscreenCanvas canvas{std::string(MODCATALOG_TEST_ASSETS)};
};

TEST_F(RenderTest, AButtonIsDrawnInItsColourAndAHiddenPanelIsNotDrawn) {
  draw();
  const engine::Rect button = rectOf("homeMods");
  const float y = button.y + button.height / 2;
  const engine::Color primary = testing_support::paletteColour(catalog::theme_entry::primary);
  EXPECT_TRUE(near(at(button.x + 30, y), primary)) << engine::toHex(at(button.x + 30, y));
  controller().Back(panel(3));
  draw();
  EXPECT_FALSE(near(at(button.x + 30, y), primary)) << "s2 is hidden";
}

TEST_F(RenderTest, TheBarFillsFromTheLeftByItsFillAmount) {
  controller().Back(panel(12));
  const engine::Rect bar = rectOf("installBar");
  const engine::Color barColour = testing_support::paletteColour(catalog::theme_entry::progress);
  for (float fill : {0.25F, 0.5F, 1.0F}) {
    controller().loadingImage->setFillAmount(fill);
    draw();
    int filled = 0;
    for (int x = static_cast<int>(bar.x); x < static_cast<int>(bar.x + bar.width); ++x) {
      filled += near(at(static_cast<float>(x), bar.y + bar.height / 2), barColour) ? 1 : 0;
    }
    EXPECT_NEAR(filled, bar.width * fill, 3) << fill;
  }
}

// A rounded corner's edge is smooth: along the arc some pixels are partly covered, a blend of the
// button's colour and the panel's, which a stepped edge never has.
TEST_F(RenderTest, ARoundedCornersEdgePixelsArePartlyCovered) {
  draw();
  const engine::Rect button = rectOf("homeMods");
  const engine::Color panel = testing_support::paletteColour("background");
  const engine::Color primary = testing_support::paletteColour(catalog::theme_entry::primary);
  int blended = 0;
  for (int row = 0; row < 44; ++row) {
    for (int column = 0; column < 44; ++column) {
      const engine::Color pixel = at(button.x + static_cast<float>(column), button.y + static_cast<float>(row));
      if (testing_support::blendOf(pixel, panel, primary)) ++blended;
    }
  }
  // The quarter circle's arc crosses about 62 pixels of the 44 x 44 corner.
  EXPECT_GT(blended, 40);
}

// Every cell of a pixel-art picture is drawn as a square of one whole size, the largest that fits
// its box: along every row and column of the box, the colour changes only on that size's grid.
TEST_F(RenderTest, EveryCellOfAPixelArtPictureIsDrawnTheSameSize) {
  struct Case {
    int panel;
    const char* object;
    int cell;  // the box's side over the art's cells across, rounded down
  };
  for (const Case& shown : {Case{2, "homeEmblem", 200 / 64}, Case{3, "mod2Thumb", 150 / 64}, Case{6, "mod2Large", 512 / 64},
                            Case{7, "skin1Figure", 144 / 16}}) {
    controller().Back(panel(shown.panel));
    app().object(shown.object).setActive(true);
    draw();
    const engine::Rect box = rectOf(shown.object);
    const auto changes = [&](int steps, auto pixelAt) {
      int grid = 0;
      int last = -1;
      for (int step = 1; step < steps; ++step) {
        if (engine::toHex(pixelAt(step)) == engine::toHex(pixelAt(step - 1))) continue;
        if (last >= 0) grid = std::gcd(grid, step - last);
        last = step;
      }
      return grid;
    };
    int grid = 0;
    const int width = static_cast<int>(box.width);
    const int height = static_cast<int>(box.height);
    for (int row = 0; row < height; ++row) {
      grid = std::gcd(grid, changes(width, [&](int x) { return at(box.x + static_cast<float>(x), box.y + static_cast<float>(row)); }));
    }
    for (int column = 0; column < width; ++column) {
      grid = std::gcd(grid, changes(height, [&](int y) { return at(box.x + static_cast<float>(column), box.y + static_cast<float>(y)); }));
    }
    EXPECT_EQ(grid, shown.cell) << shown.object;
  }
}

// A picture's cell is the largest size that every edge between two colours falls on, across and
// down; rows repeated from the one above keep the edges along them, and one changed pixel counts.
TEST(PixelArtCellTest, TheCellIsTheLargestSizeEveryEdgeFallsOn) {
  const struct {
    std::vector<std::string> rows;
    int cell;
  } cases[] = {
      {{"aabb", "aabb", "bbaa", "bbaa"}, 2},
      {{"aaabbb", "aaabbb", "aaabbb", "aaabbb", "aaabbb", "aaabbb"}, 3},
      {{"aaaabbbb", "aaaabbbb", "aaaabbbb", "aaaabbbb", "bbbbaaaa", "bbbbaaaa", "bbbbaaaa", "bbbbaaaa"}, 4},
      {{"aaaabbbb", "aaaabbbb", "aaaabbbb", "aaaabbbb", "aaaabbbb", "aaaabbbb", "aaaabbba", "aaaabbbb"}, 1},
      {{"aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa",
        "bbbbbbbbbbbb", "bbbbbbbbbbbb", "bbbbbbbbbbbb", "bbbbbbbbbbbb", "bbbbbbbbbbbb", "bbbbbbbbbbbb"}, 6},
      {{"aabb", "aabb", "aabb", "aabb", "aaab", "aaab", "aabb", "aabb"}, 1},
      {{"aaabbb", "aaabbb", "bbbaaa", "bbbaaa", "bbbaaa", "bbbaaa"}, 1},
  };
  for (const auto& [rows, cell] : cases) {
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    render::SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(picture);
    for (int y = 0; y < height; ++y) {
      auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch);
      for (int x = 0; x < width; ++x) line[x] = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'a' ? 0xff102030U : 0xffa0b0c0U;
    }
    EXPECT_EQ(render::pixelArtCell(picture.get()), cell) << rows.front() << " ... " << rows.back();
  }
}

// On a mod's page and its preview every picture fills its box: the box is a whole number of the
// art's cells across and down, so no margin is left around the cells.
TEST_F(RenderTest, TheModPagesPicturesFillTheirBoxes) {
  int checked = 0;
  for (int shown : {5, 6}) {
    for (const auto& child : panel(shown)->children()) {
      const engine::Picture* picture = child->picture();
      if (picture == nullptr || picture->style() != engine::PictureStyle::PixelArt) continue;
      render::SurfaceHandle file(IMG_Load((std::string(MODCATALOG_TEST_ASSETS) + "/" + picture->assetPath()).c_str()));
      ASSERT_TRUE(file) << picture->assetPath();
      const int cell = render::pixelArtCell(file.get());
      const engine::Rect box = child->canvasRect();
      const SDL_Rect boxPixels{0, 0, static_cast<int>(box.width), static_cast<int>(box.height)};
      const SDL_FRect drawn = render::fitPixelArt(file->w / cell, file->h / cell, boxPixels, 1);
      EXPECT_EQ(drawn.w, box.width) << child->name() << ": " << file->w / cell << " cells across";
      EXPECT_EQ(drawn.h, box.height) << child->name() << ": " << file->h / cell << " cells down";
      ++checked;
    }
  }
  EXPECT_EQ(checked, 12) << "three previews and six screenshots on the page, three large previews";
}

// Pictures that play one role are drawn at one size: the pixel-art pictures of every scene, grouped
// by their box and their name without its numbers (mod1Preview, mod2Preview, … or the guide scenes'
// guidePicture), each group drawn at one size whatever each picture's number of cells.
TEST(PictureSizeTest, PicturesThatPlayOneRoleAreDrawnAtOneSize) {
  std::map<std::string, std::set<std::pair<float, float>>> sizes;
  for (const auto& [number, layout] : app::definition().scenes) {
    for (int mod = 1; mod <= 3; ++mod) {
      testing_support::resetSharedState();
      state::SelectMod::MOD = mod;
      testing_support::RunningApp app;
      host::addScenes(app.runtime(), app::definition());
      app.runtime().loadSceneNow(number);
      std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& object) {
        const engine::Picture* picture = object.picture();
        if (picture != nullptr && picture->style() == engine::PictureStyle::PixelArt) {
          render::SurfaceHandle file(IMG_Load((std::string(MODCATALOG_TEST_ASSETS) + "/" + picture->assetPath()).c_str()));
          ASSERT_TRUE(file) << picture->assetPath();
          const int cell = render::pixelArtCell(file.get());
          const engine::Rect box = object.canvasRect();
          const SDL_FRect drawn = render::fitPixelArt(file->w / cell, file->h / cell,
                                                      {0, 0, static_cast<int>(box.width), static_cast<int>(box.height)}, 1);
          std::string role = object.name();
          std::erase_if(role, [](char c) { return c >= '0' && c <= '9'; });
          sizes["scene " + std::to_string(number >= 11 ? 11 : number) + " " + role + " in " +
                std::to_string(static_cast<int>(box.width)) + "x" + std::to_string(static_cast<int>(box.height))]
              .insert({drawn.w, drawn.h});
        }
        for (const auto& child : object.children()) visit(*child);
      };
      visit(app.scene().root());
    }
  }
  ASSERT_FALSE(sizes.empty());
  for (const auto& [role, drawn] : sizes) {
    std::string shown;
    for (const auto& [width, height] : drawn) shown += " " + std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height));
    EXPECT_EQ(drawn.size(), 1U) << role << " is drawn at" << shown;
  }
}

// Drawn ahead, a hidden panel's texts are ready before it is first shown: its first frame draws
// no text again, where without drawing ahead it draws every one of its own.
TEST_F(RenderTest, DrawingAheadLeavesAHiddenPanelNoTextToDrawAtItsFirstShowing) {
  const auto textsDrawnShowingTheSkins = [this](bool ahead) {
    render::OffscreenCanvas fresh{std::string(MODCATALOG_TEST_ASSETS)};
    controller().Back(panel(2));
    app().frames(1);
    fresh.draw(app().scene(), {});
    if (ahead) {
      EXPECT_TRUE(fresh.renderer().warmUp(app().scene(), std::chrono::seconds(30)));
    }
    const std::size_t before = fresh.renderer().texts().size();
    controller().Back(panel(4));
    app().frames(1);
    fresh.draw(app().scene(), {});
    return fresh.renderer().texts().size() - before;
  };
  EXPECT_GE(textsDrawnShowingTheSkins(false), 6U) << "the title and the five skins' names";
  EXPECT_EQ(textsDrawnShowingTheSkins(true), 0U);
}

TEST_F(RenderTest, DrawingAheadGoesOnWhereItStoppedAndEnds) {
  draw();
  render::Renderer& renderer = canvas.renderer();
  int calls = 1;
  while (!renderer.warmUp(app().scene(), std::chrono::microseconds(0))) ++calls;
  EXPECT_GT(calls, 20) << "with no time at all, one object a call";
  EXPECT_TRUE(renderer.warmUp(app().scene(), std::chrono::microseconds(0))) << "and once done it stays done";
}

// The loading dots are drawn from the time alone: the same time gives the same pixels, the lit dot
// travels from the first to the next as the time goes on, and within one step nothing changes.
TEST_F(RenderTest, TheLoadingDotsAreLitOneAfterAnotherByTheTimeTheyAreDrawnAt) {
  controller().Back(panel(1));
  const engine::Rect dots = rectOf("startLoadingDots");
  const float middle = dots.y + dots.height / 2;
  const auto brightness = [&](int dot) { return at(dots.x + dots.height / 2 + static_cast<float>(dot) * (dots.width - dots.height) / 2, middle).r; };
  const auto brightest = [&](double seconds) {
    canvas.draw(app().scene(), {}, seconds);
    int best = 0;
    for (int dot = 1; dot < 3; ++dot) best = brightness(dot) > brightness(best) ? dot : best;
    return best;
  };
  EXPECT_EQ(brightest(0.05), 0);
  const std::uint8_t lit = brightness(0);
  EXPECT_EQ(brightest(0.45), 0);
  EXPECT_EQ(brightness(0), lit) << "nothing changes within a step";
  EXPECT_EQ(brightest(0.55), 1);
  EXPECT_LT(brightness(0), lit) << "the first dot fades as the next is lit";
  EXPECT_GT(brightness(0), brightness(2)) << "the one lit before stays brighter than the one to come";
  EXPECT_EQ(brightest(1.05), 2);
  EXPECT_EQ(brightest(1.55), 0) << "and the wave starts again";
  brightest(0.05);
  EXPECT_EQ(brightness(0), lit) << "drawn again at the same time, the same";
}

// The advertisement's close "×" is drawn smooth: along its strokes, pixels are partly covered,
// between the button's colour and the stroke's, and the cross is the same mirrored left to right.
TEST_F(RenderTest, TheAdvertisementsCloseCrossHasSmoothEdges) {
  host::OverlayState overlays;
  overlays.advertisement = 3;
  draw(overlays);
  const SDL_Rect& button = render::overlay_layout::closeButton;
  const auto pixel = [&](int column, int row) { return at(static_cast<float>(button.x + column), static_cast<float>(button.y + row)); };
  const engine::Color disc = pixel(button.w / 2, 6);
  const engine::Color stroke = pixel(button.w / 2, button.h / 2);
  ASSERT_TRUE(near(stroke, {255, 255, 255, 255}, 0)) << engine::toHex(stroke);
  int partial = 0;
  // The square around the cross lies inside the button's disc, whose own edge is partly covered too.
  for (int row = 10; row < button.h - 10; ++row) {
    for (int column = 10; column < button.w - 10; ++column) {
      const engine::Color here = pixel(column, row);
      partial += !near(here, disc, 2) && !near(here, stroke, 2) ? 1 : 0;
      EXPECT_EQ(engine::toHex(here), engine::toHex(pixel(button.w - 1 - column, row))) << column << "," << row;
    }
  }
  EXPECT_GE(partial, 40) << "the four edges of the two strokes cross partly covered pixels";
}

TEST_F(RenderTest, TheNoticeIsDrawnOnlyWhileShown) {
  const engine::Rect notice = rectOf("toast");
  const float x = notice.x + 12;
  const float y = notice.y + notice.height / 2;
  draw();
  const engine::Color without = at(x, y);
  controller().Toast();
  app().runFor(1.1);
  draw();
  const engine::Color with = at(x, y);
  EXPECT_LT(with.r + with.g + with.b, without.r + without.g + without.b - 30) << "the notice darkens its place";
  app().runFor(2);
  draw();
  EXPECT_TRUE(near(at(x, y), without));
}

TEST_F(RenderTest, TheServicesFacesCoverTheApp) {
  host::OverlayState overlays;
  overlays.banner = true;
  draw(overlays);
  EXPECT_TRUE(near(at(270, 880), {255, 204, 0, 255})) << "the banner's top edge";
  overlays.advertisement = 3;
  draw(overlays);
  const engine::Rect button = rectOf("homeMods");
  EXPECT_FALSE(near(at(button.x + 30, button.y + button.height / 2),
                   testing_support::paletteColour(catalog::theme_entry::primary)))
      << "an interstitial hides the app";
  overlays = {};
  overlays.consentForm = true;
  draw(overlays);
  const SDL_Rect& personalised = render::overlay_layout::consentPersonalised;
  const SDL_Rect& nonPersonalised = render::overlay_layout::consentNonPersonalised;
  const engine::Color choice = at(static_cast<float>(personalised.x + 20), static_cast<float>(personalised.y + personalised.h / 2));
  EXPECT_TRUE(near(choice, {36, 86, 184, 255})) << "the personalised choice";
  EXPECT_TRUE(near(at(static_cast<float>(nonPersonalised.x + 20), static_cast<float>(nonPersonalised.y + nonPersonalised.h / 2)), choice))
      << "the two choices look alike";
  EXPECT_EQ(personalised.w, nonPersonalised.w);
  EXPECT_EQ(personalised.h, nonPersonalised.h);
}

}  // namespace

namespace {

TEST_F(RenderTest, AClippingAreaKeepsItsChildrenFromDrawingOutsideIt) {
  controller().Back(panel(7));
  engine::SceneObject& figure = app().object("skin1Figure");
  // Past the drag's limit, its middle at the top of its area, so that it reaches over the title bar.
  figure.setLocalPosition({0, 640, 0});
  const engine::Rect drawn = figure.canvasRect();
  const engine::Rect area = rectOf("skin1Area");
  // Over the title bar, left of the title, where the moved figure's arm would be drawn.
  const float x = drawn.x + 18;
  const float y = rectOf("s7Bar").y + 60;
  ASSERT_LT(drawn.y, y);
  ASSERT_LT(y, area.y);
  draw();
  EXPECT_TRUE(near(at(x, y), {27, 36, 49, 255})) << engine::toHex(at(x, y));
  EXPECT_FALSE(near(at(x, area.y + 20), {31, 42, 56, 255})) << "inside the area the figure is drawn";
}

}  // namespace
