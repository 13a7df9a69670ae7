// The window's way of drawing: the canvas scaled to a window of another size (here nine tenths, a
// 1080-pixel screen's start size). Pixel art keeps equal cells of whole window pixels, and rounded
// corners stay smooth, as on the headless host's canvas of its own size.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/render/OffscreenCanvas.h"
#include "platform/render/PixelArt.h"
#include "support/MainScene.h"
#include "support/ThemeColours.h"

namespace {

using testing_support::MainSceneTest;

constexpr int kWidth = engine::kCanvasPixelWidth * 9 / 10;
constexpr int kHeight = engine::kCanvasPixelHeight * 9 / 10;

class ScaledCanvasTest : public MainSceneTest {
 protected:
  void SetUp() override {
    start();
    render::initialiseSdl(false);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface_);
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_TRUE(renderer_);
    SDL_RenderSetLogicalSize(renderer_.get(), engine::kCanvasPixelWidth, engine::kCanvasPixelHeight);
    fonts_ = std::make_unique<render::FontLibrary>();
    drawing_ = std::make_unique<render::Renderer>(renderer_.get(), std::string(MODCATALOG_TEST_ASSETS), *fonts_);
  }
  void TearDown() override { drawing_.reset(); }

  void draw() {
    drawing_->draw(app().scene(), {});
    SDL_RenderPresent(renderer_.get());
  }
  std::uint32_t pixel(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }
  // The window pixels an object's box covers.
  SDL_Rect windowBox(const char* name) {
    const engine::Rect box = app().object(name).canvasRect();
    return {static_cast<int>(box.x * 0.9F), static_cast<int>(box.y * 0.9F), static_cast<int>(box.width * 0.9F),
            static_cast<int>(box.height * 0.9F)};
  }

  render::SurfaceHandle surface_;
  render::RendererHandle renderer_;
  std::unique_ptr<render::FontLibrary> fonts_;
  std::unique_ptr<render::Renderer> drawing_;
};

TEST_F(ScaledCanvasTest, PixelArtCellsAreWholeWindowPixelsOfOneSize) {
  draw();
  const SDL_Rect box = windowBox("homeEmblem");
  int grid = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    int last = -1;
    for (int x = box.x + 1; x < box.x + box.w; ++x) {
      if (pixel(x, y) == pixel(x - 1, y)) continue;
      if (last >= 0) grid = std::gcd(grid, x - last);
      last = x;
    }
  }
  // 64 cells in 180 window pixels: two each.
  EXPECT_EQ(grid, 180 / 64);
}

// Where the art is placed on a target of `scale` canvas pixels a pixel, in canvas pixels: cells of
// whole target pixels; on a smaller target, where those would keep less than two thirds of the
// art's canvas size, that size, instead of half of it.
TEST(PixelArtFitTest, ArtThatFitsItsBoxOnTheCanvasKeepsItsSizeInASmallerWindow) {
  struct Case {
    int cells;
    int box;
    float scale;
    float drawn;
  };
  for (const Case& fitted : {Case{32, 200, 1.0F, 192}, Case{32, 200, 0.9F, 5 * 32 / 0.9F},
                             Case{64, 200, 0.9F, 2 * 64 / 0.9F}, Case{160, 160, 1.0F, 160},
                             Case{160, 160, 0.9F, 160}, Case{64, 128, 0.9375F, 128},
                             Case{160, 160, 1.5F, 160 / 1.5F}, Case{128, 100, 1.0F, 64},
                             Case{128, 100, 0.9F, 64 / 0.9F}}) {
    const SDL_FRect at = render::fitPixelArt(fitted.cells, fitted.cells, {0, 0, fitted.box, fitted.box}, fitted.scale);
    EXPECT_FLOAT_EQ(at.w, fitted.drawn) << fitted.cells << " cells in " << fitted.box << " at " << fitted.scale;
  }
}

TEST_F(ScaledCanvasTest, RoundedCornersStaySmooth) {
  draw();
  const SDL_Rect button = windowBox("homeMods");
  const engine::Color panel = testing_support::paletteColour("background");
  const engine::Color primary = testing_support::paletteColour(catalog::theme_entry::primary);
  engine::Color drawn;
  int blended = 0;
  for (int y = button.y; y < button.y + 40; ++y) {
    for (int x = button.x; x < button.x + 40; ++x) {
      SDL_GetRGB(pixel(x, y), surface_->format, &drawn.r, &drawn.g, &drawn.b);
      blended += testing_support::blendOf(drawn, panel, primary) ? 1 : 0;
    }
  }
  EXPECT_GT(blended, 30);
}

}  // namespace

// A window of another shape than the canvas shows the panel's own background beside the canvas,
// where the panel in view, not the scene's root, is what fills the canvas.
TEST_F(ScaledCanvasTest, AWindowOfAnotherShapeShowsTheScenesBackgroundBesideTheCanvas) {
  struct Case {
    int width;
    int height;
    int x;
    int y;
  };
  const engine::Color background = testing_support::paletteColour("background");
  for (const Case& window : {Case{1280, 720, 20, 360}, Case{1280, 720, 1260, 700}, Case{320, 1000, 160, 10}}) {
    render::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, window.width, window.height, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    render::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    SDL_RenderSetLogicalSize(renderer.get(), engine::kCanvasPixelWidth, engine::kCanvasPixelHeight);
    {
      render::Renderer drawing(renderer.get(), std::string(MODCATALOG_TEST_ASSETS), *fonts_);
      drawing.draw(app().scene(), {});
      SDL_RenderPresent(renderer.get());
    }
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + window.y * surface->pitch;
    engine::Color drawn;
    SDL_GetRGB(reinterpret_cast<const std::uint32_t*>(row)[window.x], surface->format, &drawn.r, &drawn.g, &drawn.b);
    EXPECT_EQ(drawn, background) << window.width << "x" << window.height << " at " << window.x << "," << window.y;
  }
}
