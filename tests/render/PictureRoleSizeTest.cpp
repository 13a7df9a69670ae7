// Pictures of one role (the list's thumbnails, the mod page's previews, the screenshots) land on one
// drawn size in every window: the renderer gives pixel art whole window pixels a cell, so a source
// with other cells than its neighbours would be drawn at another size beside them. The viewer's
// screenshot takes as many window pixels a cell as the window's width allows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/PictureFile.h"
#include "platform/render/PixelArt.h"
#include "platform/render/SdlHandles.h"
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

class PictureRoleSizeTest : public MainSceneTest {
 protected:
  void SetUp() override {
    load();
    render::initialiseSdl(false);
  }

  // The art's cells, as the renderer reduces the picture to one pixel a cell.
  SDL_Point cellsOf(const std::string& asset) {
    auto found = cells_.find(asset);
    if (found != cells_.end()) return found->second;
    std::string error;
    render::SurfaceHandle picture = render::readPicture(std::string(MODCATALOG_TEST_ASSETS) + "/" + asset, error);
    EXPECT_TRUE(picture) << asset << ": " << error;
    SDL_Point cells{0, 0};
    if (picture) {
      const int cell = render::pixelArtCell(picture.get());
      cells = {picture->w / cell, picture->h / cell};
    }
    return cells_.emplace(asset, cells).first->second;
  }

  // The window pixels the object's picture is drawn over, at the scale the window's renderer gives
  // a canvas shown in a window of that size.
  SDL_Point drawnSize(const std::string& name, float scale) {
    const engine::SceneObject& object = app().object(name);
    EXPECT_NE(object.picture(), nullptr) << name;
    if (object.picture() == nullptr) return {0, 0};
    const SDL_Point cells = cellsOf(object.picture()->assetPath());
    const engine::Rect box = object.canvasRect();
    const SDL_Rect rect{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                        static_cast<int>(box.height)};
    const SDL_FRect at = render::fitPixelArt(cells.x, cells.y, rect, scale);
    return {static_cast<int>(at.w * scale + 0.5F), static_cast<int>(at.h * scale + 0.5F)};
  }

 private:
  std::map<std::string, SDL_Point> cells_;
};

float windowScale(int width, int height) {
  render::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  render::RendererHandle renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!renderer) return 0;
  SDL_RenderSetLogicalSize(renderer.get(), engine::kCanvasPixelWidth, engine::kCanvasPixelHeight);
  float scale = 0;
  SDL_RenderGetScale(renderer.get(), &scale, nullptr);
  return scale;
}

TEST_F(PictureRoleSizeTest, PicturesOfOneRoleShareOneSizeAtEveryWindowSize) {
  const std::vector<std::vector<std::string>> roles{
      {"mod1Thumb", "mod2Thumb", "mod3Thumb"},
      {"mod1Preview", "mod2Preview", "mod3Preview"},
      {"mod1Large", "mod2Large", "mod3Large"},
      {"guide1", "guide2", "guide3"},
      {"mod1Screen1", "mod1Screen2", "mod2Screen1", "mod2Screen2", "mod3Screen1", "mod3Screen2"},
      {"mod1Screen1Large", "mod1Screen2Large", "mod2Screen1Large", "mod2Screen2Large", "mod3Screen1Large",
       "mod3Screen2Large"}};
  for (const SDL_Point window : {SDL_Point{506, 900}, SDL_Point{1280, 720}, SDL_Point{320, 1000}, SDL_Point{540, 960}}) {
    const float scale = windowScale(window.x, window.y);
    ASSERT_GT(scale, 0) << SDL_GetError();
    for (const std::vector<std::string>& role : roles) {
      const SDL_Point first = drawnSize(role.front(), scale);
      EXPECT_GT(first.x, 0) << role.front();
      for (const std::string& name : role) {
        const SDL_Point size = drawnSize(name, scale);
        EXPECT_TRUE(size.x == first.x && size.y == first.y)
            << window.x << "x" << window.y << ": " << name << " is drawn " << size.x << "x" << size.y << ", "
            << role.front() << " " << first.x << "x" << first.y;
      }
    }
  }
}

// 160 x 90 cells: three window pixels a cell take 480, which a window a little under the canvas's
// 540 still has beside the controls' side margins; a window of 405 canvas pixels across has two.
TEST_F(PictureRoleSizeTest, TheViewersScreenshotIsAsLargeAsTheWindowAllowsInWholeCells) {
  struct Case {
    SDL_Point window;
    SDL_Point drawn;
  };
  for (const Case& viewed : {Case{{540, 960}, {480, 270}}, Case{{506, 900}, {480, 270}}, Case{{518, 921}, {480, 270}},
                             Case{{1280, 720}, {320, 180}}}) {
    const float scale = windowScale(viewed.window.x, viewed.window.y);
    ASSERT_GT(scale, 0) << SDL_GetError();
    const SDL_Point size = drawnSize("mod1Screen1Large", scale);
    EXPECT_TRUE(size.x == viewed.drawn.x && size.y == viewed.drawn.y)
        << viewed.window.x << "x" << viewed.window.y << ": drawn " << size.x << "x" << size.y;
  }
}

}  // namespace
