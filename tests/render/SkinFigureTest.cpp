// The front figure of a skin: each part taken from its own face of the texture and put on the right
// side of the figure, outer layers blended over the base, and on the canvas scaled in whole blocks
// inside its rectangle with the 1:2 shape kept; a skin that cannot be a figure is one error line.
#include <gtest/gtest.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SkinFigure.h"

namespace {

using Rgba = std::array<std::uint8_t, 4>;

struct Face {
  int u, v, width, height;
};

// The base faces in the skin, in the order head, body, right arm, left arm, right leg, left leg.
constexpr std::array<Face, 6> kBaseFaces{{{8, 8, 8, 8}, {20, 20, 8, 12}, {44, 20, 4, 12}, {36, 52, 4, 12},
                                          {4, 20, 4, 12}, {20, 52, 4, 12}}};
constexpr std::array<Face, 6> kOverlayFaces{{{40, 8, 8, 8}, {20, 36, 8, 12}, {44, 36, 4, 12}, {52, 52, 4, 12},
                                             {4, 36, 4, 12}, {4, 52, 4, 12}}};
enum Part { Head, Body, RightArm, LeftArm, RightLeg, LeftLeg };

// Every base pixel says which part and which pixel of it it is, so a part taken from the wrong face,
// mirrored or shifted shows up as a wrong colour.
Rgba baseColour(Part part, int column, int row) {
  return {static_cast<std::uint8_t>(20 + 36 * part), static_cast<std::uint8_t>(10 + 20 * column),
          static_cast<std::uint8_t>(5 + 20 * row), 255};
}

Rgba& at(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<Rgba*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

struct OverlayPixel {
  Part part;
  int column, row;
  Rgba colour;
};

// Opaque green everywhere that is no front face, clear magenta on the outer layers: a figure that
// reads outside its faces, or copies an outer pixel's colour without its alpha, shows it.
render::SurfaceHandle syntheticSkin(const std::vector<OverlayPixel>& overlay,
                                    std::optional<std::pair<int, int>> redBodyAt = std::nullopt) {
  render::SurfaceHandle skin(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) at(skin.get(), x, y) = {0, 255, 0, 255};
  }
  for (int part = Head; part <= LeftLeg; ++part) {
    const Face base = kBaseFaces[static_cast<std::size_t>(part)];
    const Face outer = kOverlayFaces[static_cast<std::size_t>(part)];
    for (int row = 0; row < base.height; ++row) {
      for (int column = 0; column < base.width; ++column) {
        at(skin.get(), base.u + column, base.v + row) = baseColour(static_cast<Part>(part), column, row);
        at(skin.get(), outer.u + column, outer.v + row) = {255, 0, 255, 0};
      }
    }
  }
  for (const OverlayPixel& pixel : overlay) {
    const Face outer = kOverlayFaces[static_cast<std::size_t>(pixel.part)];
    at(skin.get(), outer.u + pixel.column, outer.v + pixel.row) = pixel.colour;
  }
  // A chosen base colour under a half-clear outer pixel makes the blend's result exact.
  if (redBodyAt) {
    const Face body = kBaseFaces[Body];
    at(skin.get(), body.u + redBodyAt->first, body.v + redBodyAt->second) = {200, 0, 0, 255};
  }
  return skin;
}

std::string describe(const Rgba& colour) {
  return std::to_string(colour[0]) + "," + std::to_string(colour[1]) + "," + std::to_string(colour[2]) + "," +
         std::to_string(colour[3]);
}

TEST(SkinFigureTest, EachPartComesFromItsFrontFaceWithItsOuterLayerBlendedOver) {
  const std::vector<OverlayPixel> overlay{
      {Head, 7, 0, {0, 0, 200, 255}},        {Body, 2, 5, {0, 0, 250, 51}},      {RightArm, 1, 10, {250, 250, 0, 255}},
      {LeftArm, 2, 3, {0, 250, 250, 255}},   {RightLeg, 2, 1, {90, 90, 90, 255}}, {LeftLeg, 1, 6, {250, 120, 0, 255}}};
  const render::SurfaceHandle skin = syntheticSkin(overlay, std::pair{2, 5});
  std::string error;
  const render::SurfaceHandle figure = render::composeSkinFigure(skin.get(), error);
  ASSERT_TRUE(figure) << error;
  ASSERT_EQ(figure->w, 16);
  ASSERT_EQ(figure->h, 32);
  ASSERT_EQ(figure->format->format, SDL_PIXELFORMAT_RGBA32);

  struct Case {
    int x, y;
    Rgba expected;
    const char* what;
  };
  const Rgba clear{0, 0, 0, 0};
  const Case cases[] = {
      {4, 0, baseColour(Head, 0, 0), "head, top left"},
      {11, 7, baseColour(Head, 7, 7), "head, bottom right"},
      {4, 7, baseColour(Head, 0, 7), "head, bottom left"},
      {4, 8, baseColour(Body, 0, 0), "body, top left"},
      {11, 19, baseColour(Body, 7, 11), "body, bottom right"},
      {0, 8, baseColour(RightArm, 0, 0), "right arm on the viewer's left, top left"},
      {3, 19, baseColour(RightArm, 3, 11), "right arm, bottom right"},
      {12, 8, baseColour(LeftArm, 0, 0), "left arm on the viewer's right, top left"},
      {15, 19, baseColour(LeftArm, 3, 11), "left arm, bottom right"},
      {4, 20, baseColour(RightLeg, 0, 0), "right leg on the viewer's left, top left"},
      {7, 31, baseColour(RightLeg, 3, 11), "right leg, bottom right"},
      {8, 20, baseColour(LeftLeg, 0, 0), "left leg on the viewer's right, top left"},
      {11, 31, baseColour(LeftLeg, 3, 11), "left leg, bottom right"},
      {11, 0, {0, 0, 200, 255}, "an opaque outer pixel of the head replaces the base"},
      {1, 18, {250, 250, 0, 255}, "the right arm's outer layer"},
      {14, 11, {0, 250, 250, 255}, "the left arm's outer layer, from its own face"},
      {6, 21, {90, 90, 90, 255}, "the right leg's outer layer"},
      {9, 26, {250, 120, 0, 255}, "the left leg's outer layer, from its own face"},
      {6, 13, {160, 0, 50, 255}, "a fifth-opaque blue outer pixel tints the red base"},
      {7, 3, baseColour(Head, 3, 3), "a clear outer pixel leaves the base"},
      {0, 0, clear, "beside the head"},
      {15, 7, clear, "beside the head, right"},
      {0, 20, clear, "beside the legs"},
      {15, 31, clear, "beside the legs, right"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(describe(at(figure.get(), test.x, test.y)), describe(test.expected)) << test.what;
  }
}

TEST(SkinFigureTest, OnlyASixtyFourSquareSkinMakesAFigure) {
  for (const auto& [width, height] : {std::pair{64, 32}, std::pair{128, 128}, std::pair{32, 64}, std::pair{63, 64}}) {
    const render::SurfaceHandle skin(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    std::string error;
    EXPECT_FALSE(render::composeSkinFigure(skin.get(), error)) << width << " x " << height;
    EXPECT_FALSE(error.empty()) << width << " x " << height;
  }
}

// Scenes with one object each, on a plain backing colour, drawn on the offscreen canvas.
class SkinFigureCanvasTest : public ::testing::Test {
 protected:
  SkinFigureCanvasTest() {
    runtime.log().addSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }

  // `plainFirst` puts the same asset as a plain picture before the figure, so both are cached.
  void show(const std::string& asset, engine::Size size, bool plainFirst = false) {
    const int number = nextScene++;
    runtime.addScene(number, [=](engine::Scene& scene) {
      if (plainFirst) scene.root().addChild("plain", {64, 64}, {-200, 400}).addPicture(asset);
      engine::SceneObject& object = scene.root().addChild("figure", size);
      object.addImage(kBacking);
      object.addPicture(asset).setStyle(engine::PictureStyle::SkinFigure);
    });
    runtime.loadSceneNow(number);
    canvas.draw(*runtime.currentScene(), {});
  }
  std::string colourAt(int x, int y) const {
    const engine::Color c = canvas.pixel(x, y);
    return describe({c.r, c.g, c.b, c.a});
  }

  static constexpr engine::Color kBacking{10, 200, 30, 255};
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  render::OffscreenCanvas canvas{std::string(MODCATALOG_TEST_ASSETS)};
  std::vector<std::string> errors;
  int nextScene{0};
};

TEST_F(SkinFigureCanvasTest, AShippedSkinIsDrawnInWholeBlocksKeepingItsShape) {
  const std::string asset = "nudzusk1.png";
  render::initialiseSdl(false);
  const render::SurfaceHandle skin(IMG_Load((std::string(MODCATALOG_TEST_ASSETS) + "/" + asset).c_str()));
  ASSERT_TRUE(skin) << IMG_GetError();
  std::string error;
  const render::SurfaceHandle figure = render::composeSkinFigure(skin.get(), error);
  ASSERT_TRUE(figure) << error;

  // 170 x 330 centred on the canvas: the figure grows ten times, to 160 x 320, and sits centred.
  show(asset, {170, 330}, true);
  EXPECT_TRUE(errors.empty()) << errors.front();
  const int left = 185 + 5;
  const int top = 315 + 5;
  const std::string backing = describe({kBacking.r, kBacking.g, kBacking.b, 255});
  int opaque = 0;
  for (int fy = 0; fy < 32; ++fy) {
    for (int fx = 0; fx < 16; ++fx) {
      const Rgba source = at(figure.get(), fx, fy);
      // The shipped skins are opaque or clear pixel by pixel; a partly clear one is only checked as a block.
      const std::string expected = source[3] == 255 ? describe({source[0], source[1], source[2], 255})
                                   : source[3] == 0  ? backing
                                                     : colourAt(left + fx * 10, top + fy * 10);
      opaque += source[3] == 255 ? 1 : 0;
      for (int dy = 0; dy < 10; ++dy) {
        for (int dx = 0; dx < 10; ++dx) {
          ASSERT_EQ(colourAt(left + fx * 10 + dx, top + fy * 10 + dy), expected)
              << "figure pixel " << fx << "," << fy << ", block pixel " << dx << "," << dy;
        }
      }
    }
  }
  EXPECT_GT(opaque, 16 * 32 / 2) << "the character covers most of its figure";
  // Just outside the 160 x 320 figure, inside the object, only the backing shows.
  for (int y = top - 5; y < top + 325; ++y) {
    for (int x : {left - 5, left - 1, left + 160, left + 164}) ASSERT_EQ(colourAt(x, y), backing) << x << "," << y;
  }
  for (int x = left; x < left + 160; ++x) {
    for (int y : {top - 5, top - 1, top + 320, top + 324}) ASSERT_EQ(colourAt(x, y), backing) << x << "," << y;
  }
}

// A skin that cannot be read, or cannot be a figure, is one error line and a plain patch in its
// place, so that the layout around it stays as it was.
TEST_F(SkinFigureCanvasTest, ASkinThatCannotBeAFigureIsOneErrorLineAndAPlainPatch) {
  for (const char* asset : {"no_such_skin.png", "splash/emblem.png"}) {
    errors.clear();
    show(asset, {160, 320});
    canvas.draw(*runtime.currentScene(), {});
    EXPECT_EQ(errors.size(), 1U) << asset;
    for (const auto& [x, y] : {std::pair{270, 480}, std::pair{200, 330}, std::pair{330, 630}}) {
      EXPECT_EQ(colourAt(x, y), describe({58, 70, 86, 255})) << asset << " at " << x << "," << y;
    }
  }
}

}  // namespace
