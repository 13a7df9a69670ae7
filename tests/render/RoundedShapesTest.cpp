// The coverage of a rounded corner: clear outside the disc, solid inside, partly covered along its
// edge, and the same across the diagonal, as a quarter disc is. A rounded shape drawn on a target
// that scales the canvas has no seam between its pieces, a see-through one no doubled line.
#include "platform/render/RoundedShapes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Scene.h"
#include "platform/render/OffscreenCanvas.h"

namespace {

TEST(RoundedShapesTest, ACornerIsClearOutsideSolidInsideAndPartlyCoveredAlongItsEdge) {
  for (int radius : {1, 2, 7, 18, 44}) {
    const std::vector<std::uint8_t> coverage = render::cornerCoverage(radius);
    ASSERT_EQ(coverage.size(), static_cast<std::size_t>(radius * radius));
    const auto at = [&](int row, int column) { return coverage[static_cast<std::size_t>(row * radius + column)]; };
    int partial = 0;
    for (int row = 0; row < radius; ++row) {
      for (int column = 0; column < radius; ++column) {
        EXPECT_EQ(at(row, column), at(column, row)) << radius << ": " << row << "," << column;
        partial += at(row, column) > 0 && at(row, column) < 255 ? 1 : 0;
        // Nearer the disc's centre is never less covered.
        if (column + 1 < radius) {
          EXPECT_LE(at(row, column), at(row, column + 1));
        }
      }
    }
    EXPECT_EQ(at(radius - 1, radius - 1), radius > 1 ? 255 : at(0, 0)) << radius;
    if (radius > 2) {
      EXPECT_EQ(at(0, 0), 0) << radius;
      EXPECT_GE(partial, radius) << radius << ": the arc crosses at least one pixel a row";
    }
  }
}

// SDL's software renderer rounds each piece it draws to whole target pixels on its own: at the
// window's usual scales a rectangle's pieces drawn in canvas pixels left a row or a column of the
// background between them.
TEST(RoundedShapesTest, AShapeOnAScaledTargetIsWholeBetweenItsPieces) {
  render::initialiseSdl(false);
  struct Shape {
    SDL_Rect rect;
    int radius;
  };
  // A card, a round button and a pill, as the scenes have them, and one at odd places.
  const Shape shapes[] = {{{30, 166, 480, 176}, 24}, {{12, 12, 72, 72}, 36}, {{50, 400, 440, 88}, 44}, {{7, 611, 333, 97}, 13}};
  // Nine tenths, a 1024-pixel screen's start size, and two more; each of the canvas's shape, with no bars.
  for (const int windowHeight : {864, 921, 912, 720}) {
    const int windowWidth = windowHeight * engine::kCanvasPixelWidth / engine::kCanvasPixelHeight;
    render::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, windowWidth, windowHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    render::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    SDL_RenderSetLogicalSize(renderer.get(), engine::kCanvasPixelWidth, engine::kCanvasPixelHeight);
    float scale = 1;
    SDL_RenderGetScale(renderer.get(), &scale, nullptr);
    for (const engine::Color colour : {engine::Color{200, 100, 50, 255}, engine::Color{200, 100, 50, 128}}) {
      for (const Shape& shape : shapes) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        render::RoundedShapes drawing(renderer.get());
        drawing.fill(shape.rect, shape.radius, colour, shape.rect.w, render::FillSide::Left);
        SDL_RenderPresent(renderer.get());
        // Inside the shape, a pixel from the edges and clear of the corners' arcs, every pixel is the
        // one colour: a seam shows as the background, a doubled see-through piece as a darker line.
        const auto inWindow = [scale](int canvas) { return static_cast<int>(static_cast<float>(canvas) * scale); };
        const int inset = inWindow(shape.radius) * 3 / 10 + 2;
        const int left = inWindow(shape.rect.x) + inset;
        const int right = inWindow(shape.rect.x + shape.rect.w) - inset;
        const int top = inWindow(shape.rect.y) + inset;
        const int bottom = inWindow(shape.rect.y + shape.rect.h) - inset;
        const auto at = [&](int x, int y) {
          return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
        };
        const std::uint32_t inside = at((left + right) / 2, (top + bottom) / 2);
        int odd = 0;
        std::string first;
        for (int y = top; y < bottom; ++y) {
          for (int x = left; x < right; ++x) {
            if (at(x, y) == inside) continue;
            if (odd++ == 0) first = std::to_string(x) + "," + std::to_string(y);
          }
        }
        EXPECT_EQ(odd, 0) << "window " << windowHeight << " high, alpha " << int{colour.a} << ", shape at " << shape.rect.x << ","
                          << shape.rect.y << ": first at " << first;
      }
    }
  }
}

}  // namespace
