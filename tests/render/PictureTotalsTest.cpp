// The pictures a scene names, as the renderer reads them: only from inside the assets folder, one file
// under many spellings read once, and all that it keeps decoded within a bound, a picture past it
// refused with its own error line rather than turned into a plain patch in silence.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/render/OffscreenCanvas.h"
#include "support/ScratchDirectory.h"

namespace {

constexpr engine::Color kPainted{200, 40, 90, 255};

class PictureTotalsTest : public ::testing::Test {
 protected:
  PictureTotalsTest() {
    render::initialiseSdl(false);
    std::filesystem::create_directory(assets);
    runtime.log().addSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  ~PictureTotalsTest() override { runtime.endScene(); }

  // A square PNG in one colour, `side` pixels a side.
  static void paint(const std::string& path, int side) {
    render::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, kPainted.r, kPainted.g, kPainted.b, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0) << IMG_GetError();
  }

  // One small object a picture, in a row down the canvas, drawn once.
  void draw(const std::vector<std::string>& pictures) {
    runtime.addScene(0, [&pictures](engine::Scene& scene) {
      for (std::size_t at = 0; at < pictures.size(); ++at) {
        const float y = -450.0F + 30.0F * static_cast<float>(at);
        scene.root().addChild("p" + std::to_string(at), {20, 20}, {0, y}).addPicture(pictures[at]);
      }
    });
    runtime.loadSceneNow(0);
    canvas.draw(*runtime.currentScene(), {});
  }
  engine::Color centreOf(std::size_t picture) {
    const engine::Rect rect = runtime.currentScene()->find("p" + std::to_string(picture))->canvasRect();
    return canvas.pixel(static_cast<int>(rect.x + rect.width / 2), static_cast<int>(rect.y + rect.height / 2));
  }

  testing_support::ScratchDirectory scratch;
  const std::string assets = scratch.path() + "/assets";
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  render::OffscreenCanvas canvas{assets};
  std::vector<std::string> errors;
};

TEST_F(PictureTotalsTest, APictureOutsideTheAssetsFolderIsNotRead) {
  paint(scratch.path() + "/outside.png", 8);
  std::filesystem::create_symlink("../outside.png", assets + "/link.png");
  const struct {
    const char* name;
    std::string asset;
    const char* reason;
  } cases[] = {
      {"a path above the folder", "../outside.png", "it lies outside the assets folder"},
      {"a link out of the folder", "link.png", "it lies outside the assets folder"},
      {"an absolute path", scratch.path() + "/outside.png", "it is named by an absolute path"},
  };
  std::vector<std::string> pictures;
  for (const auto& each : cases) pictures.push_back(each.asset);
  draw(pictures);
  ASSERT_EQ(errors.size(), std::size(cases));
  for (std::size_t at = 0; at < std::size(cases); ++at) {
    EXPECT_NE(errors[at].find("The picture " + assets + "/" + cases[at].asset + " could not be loaded: " + cases[at].reason),
              std::string::npos)
        << cases[at].name << ": " << errors[at];
    EXPECT_NE(engine::toHex(centreOf(at)), engine::toHex(kPainted)) << cases[at].name;
  }
}

TEST_F(PictureTotalsTest, OneFileUnderManySpellingsIsOnePicture) {
  // 16 MiB decoded: nine of them would be past what the pictures kept at once may take.
  paint(assets + "/big.png", 2048);
  std::filesystem::create_directory(assets + "/sub");
  std::filesystem::create_symlink("big.png", assets + "/alias.png");
  const std::vector<std::string> spellings{"big.png",      "./big.png",       "././big.png",    ".//big.png",
                                           "sub/../big.png", "alias.png",     "./alias.png",    "sub/.././big.png",
                                           "./././big.png", "sub/../alias.png"};
  draw(spellings);
  EXPECT_TRUE(errors.empty()) << errors.front();
  for (std::size_t at = 0; at < spellings.size(); ++at) EXPECT_EQ(engine::toHex(centreOf(at)), engine::toHex(kPainted)) << spellings[at];
}

TEST_F(PictureTotalsTest, WhatThePicturesKeepDecodedIsBoundedInAllAndAPicturePastItIsSaid) {
  std::vector<std::string> files;
  for (int file = 0; file < 9; ++file) {
    files.push_back("big" + std::to_string(file) + ".png");
    if (file == 0) {
      paint(assets + "/" + files.back(), 2048);
    } else {
      std::filesystem::copy_file(assets + "/big0.png", assets + "/" + files.back());
    }
  }
  draw(files);
  // Eight of 16 MiB are the 128 MiB the pictures may keep; the ninth is past it.
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("The picture " + assets + "/big8.png could not be loaded: the pictures kept at once would take "
                           "more than the 134217728 bytes decoded they may"),
            std::string::npos)
      << errors[0];
  for (std::size_t at = 0; at < 8; ++at) EXPECT_EQ(engine::toHex(centreOf(at)), engine::toHex(kPainted)) << files[at];
  EXPECT_NE(engine::toHex(centreOf(8)), engine::toHex(kPainted));
  // A reload of the pictures starts the count afresh.
  canvas.renderer().forgetPictures();
  errors.clear();
  canvas.draw(*runtime.currentScene(), {});
  EXPECT_EQ(errors.size(), 1U);
}

}  // namespace
