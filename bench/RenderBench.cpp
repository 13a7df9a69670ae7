// Drawing a busy panel (mod 1's page in Arabic) on SDL's software renderer, caches warm and cold,
// round by round against the same rectangles and one pre-rendered texture drawn with plain SDL
// calls: the least any drawing of this panel can cost there, so that what the renderer adds shows
// as a ratio that the machine's load does not move.
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "BenchScenes.h"
#include "platform/InstallPaths.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/Renderer.h"
#include "skins/SelectMod.h"

namespace {

// The canvas the renderers draw on, as the headless host's shot makes it.
struct SoftwareCanvas {
  SoftwareCanvas() {
    render::initialiseSdl(false);
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, engine::kCanvasPixelWidth, engine::kCanvasPixelHeight, 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
  }
  render::SurfaceHandle surface;
  render::RendererHandle renderer;
};

std::unique_ptr<testing_support::RunningApp> busyModPage() {
  auto app = bench_support::mainSceneAfterRoad();
  state::SelectMod::MOD = 1;
  app->device().setLanguage("ar");
  bench_support::showPanel(*app, "s3", 60);
  bench_support::showPanel(*app, "s5", 60);
  return app;
}

const std::string assets{platform::install_paths::assetsDir()};

SDL_Rect pixels(const engine::Rect& rect) {
  return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
          static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

// Where the renderer puts a picture: fitted inside the object's rectangle, centred, its shape kept.
SDL_Rect fitted(const SDL_Surface& picture, const SDL_Rect& rect) {
  const double scale = std::min(static_cast<double>(rect.w) / picture.w, static_cast<double>(rect.h) / picture.h);
  const int w = static_cast<int>(picture.w * scale);
  const int h = static_cast<int>(picture.h * scale);
  return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
}

// The panel reduced to what plain SDL needs to show it: the filled rectangles in tree order, and the
// texts and pictures composed once into one texture over the box that holds them all.
struct PlainPanel {
  struct Fill {
    SDL_Rect rect;
    engine::Color color;
  };
  std::vector<Fill> fills;
  render::TextureHandle layer;
  SDL_Rect layerBox{};
};

template <class Visit>
void visitVisible(const engine::SceneObject& object, Visit& visit) {
  if (!object.activeSelf()) return;
  visit(object);
  for (const auto& child : object.children()) visitVisible(*child, visit);
}

PlainPanel plainPanel(const engine::Scene& scene, SDL_Renderer* target, render::FontLibrary& fonts) {
  PlainPanel panel;
  struct Piece {
    render::SurfaceHandle surface;
    SDL_Rect at;
  };
  std::vector<Piece> pieces;
  auto visit = [&](const engine::SceneObject& object) {
    const SDL_Rect rect = pixels(object.canvasRect());
    if (const engine::Image* image = object.image()) {
      SDL_Rect filled = rect;
      if (image->fillMode() == engine::FillMode::HorizontalFromStart) {
        filled.w = static_cast<int>(std::lround(static_cast<float>(rect.w) * image->fillAmount()));
      }
      if (filled.w > 0) panel.fills.push_back({filled, image->color()});
    }
    if (const engine::Picture* picture = object.picture()) {
      render::SurfaceHandle surface(IMG_Load((assets + "/" + picture->assetPath()).c_str()));
      if (surface) {
        const SDL_Rect at = fitted(*surface, rect);
        pieces.push_back({std::move(surface), at});
      }
    }
    if (const engine::TextLabel* label = object.label(); label != nullptr && !label->text().empty()) {
      const render::TextStyle style{label->fontSize(), label->bold(), label->alignment()};
      const render::TextBlock block = render::layOutText(fonts, label->text(), style, rect.w);
      if (render::SurfaceHandle surface = render::renderText(fonts, block, style, label->color(), rect.w)) {
        const SDL_Rect at{rect.x, rect.y + (rect.h - surface->h) / 2, surface->w, surface->h};
        pieces.push_back({std::move(surface), at});
      }
    }
  };
  visitVisible(scene.root(), visit);

  int left = engine::kCanvasPixelWidth, top = engine::kCanvasPixelHeight, right = 0, bottom = 0;
  for (const Piece& piece : pieces) {
    left = std::min(left, piece.at.x);
    top = std::min(top, piece.at.y);
    right = std::max(right, piece.at.x + piece.at.w);
    bottom = std::max(bottom, piece.at.y + piece.at.h);
  }
  panel.layerBox = {left, top, right - left, bottom - top};
  render::SurfaceHandle layer(
      SDL_CreateRGBSurfaceWithFormat(0, panel.layerBox.w, panel.layerBox.h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(layer.get(), nullptr, SDL_MapRGBA(layer->format, 0, 0, 0, 0));
  for (Piece& piece : pieces) {
    SDL_Rect at{piece.at.x - left, piece.at.y - top, piece.at.w, piece.at.h};
    SDL_SetSurfaceBlendMode(piece.surface.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(piece.surface.get(), nullptr, layer.get(), &at);
  }
  panel.layer.reset(SDL_CreateTextureFromSurface(target, layer.get()));
  SDL_SetTextureBlendMode(panel.layer.get(), SDL_BLENDMODE_BLEND);
  return panel;
}

// The panel drawn with plain SDL calls: clear, the fills in tree order, the one composed layer.
void drawPlain(SDL_Renderer* target, const PlainPanel& panel) {
  SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
  SDL_RenderClear(target);
  for (const PlainPanel::Fill& fill : panel.fills) {
    SDL_SetRenderDrawBlendMode(target, fill.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, fill.color.r, fill.color.g, fill.color.b, fill.color.a);
    SDL_RenderFillRect(target, &fill.rect);
  }
  SDL_RenderCopy(target, panel.layer.get(), nullptr, &panel.layerBox);
  SDL_RenderPresent(target);
}

template <class Draw>
double nanosecondsOf(Draw&& draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// One iteration is one round: the renderer's drawing and the plain reference, each on its own
// canvas, their order swapped every round; each side's time per round is a counter, so that a
// repetition's ratio compares draws taken microseconds apart and a machine whose load changes over
// the run moves both alike. Cached: the same Renderer every round; uncached: a new one each round,
// the fonts kept.
void BM_RenderBusyPanelPaired(benchmark::State& state, bool cached) {
  auto app = busyModPage();
  SoftwareCanvas canvas;
  SoftwareCanvas plainCanvas;
  render::FontLibrary fonts;
  const PlainPanel panel = plainPanel(app->scene(), plainCanvas.renderer.get(), fonts);
  std::optional<render::Renderer> kept;
  if (cached) {
    kept.emplace(canvas.renderer.get(), assets, fonts);
    kept->draw(app->scene(), {});
  }
  auto drawProgram = [&] {
    if (cached) {
      kept->draw(app->scene(), {});
    } else {
      render::Renderer renderer(canvas.renderer.get(), assets, fonts);
      renderer.draw(app->scene(), {});
    }
    SDL_RenderPresent(canvas.renderer.get());
  };
  auto drawReference = [&] { drawPlain(plainCanvas.renderer.get(), panel); };
  double programNs = 0;
  double referenceNs = 0;
  bool programFirst = true;
  for (auto _ : state) {
    if (programFirst) {
      programNs += nanosecondsOf(drawProgram);
      referenceNs += nanosecondsOf(drawReference);
    } else {
      referenceNs += nanosecondsOf(drawReference);
      programNs += nanosecondsOf(drawProgram);
    }
    programFirst = !programFirst;
  }
  state.counters["program_ns"] = benchmark::Counter(programNs, benchmark::Counter::kAvgIterations);
  state.counters["reference_ns"] = benchmark::Counter(referenceNs, benchmark::Counter::kAvgIterations);
  state.counters["fills"] = static_cast<double>(panel.fills.size());
  state.counters["layer_pixels"] = static_cast<double>(panel.layerBox.w) * panel.layerBox.h;
}
BENCHMARK_CAPTURE(BM_RenderBusyPanelPaired, cached, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderBusyPanelPaired, uncached, false)->Unit(benchmark::kMicrosecond);

// Where the cached drawing's time goes beyond the plain reference: the panel's pictures, drawn from
// their full-size textures scaled down on every frame as the renderer draws them, and the same
// pictures scaled once beforehand.
void BM_BusyPanelPictures(benchmark::State& state, bool scaledOnce) {
  auto app = busyModPage();
  SoftwareCanvas canvas;
  SDL_Renderer* target = canvas.renderer.get();
  struct Shown {
    render::TextureHandle texture;
    SDL_Rect at;
  };
  std::vector<Shown> shown;
  auto visit = [&](const engine::SceneObject& object) {
    const engine::Picture* picture = object.picture();
    if (picture == nullptr) return;
    render::SurfaceHandle surface(IMG_Load((assets + "/" + picture->assetPath()).c_str()));
    if (!surface) return;
    const SDL_Rect at = fitted(*surface, pixels(object.canvasRect()));
    if (scaledOnce) {
      render::SurfaceHandle small(SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, SDL_PIXELFORMAT_ARGB8888));
      SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
      SDL_BlitScaled(surface.get(), nullptr, small.get(), nullptr);
      surface = std::move(small);
    }
    render::TextureHandle texture(SDL_CreateTextureFromSurface(target, surface.get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    shown.push_back({std::move(texture), at});
  };
  visitVisible(app->scene().root(), visit);
  for (auto _ : state) {
    for (const Shown& picture : shown) SDL_RenderCopy(target, picture.texture.get(), nullptr, &picture.at);
    SDL_RenderPresent(target);
  }
  state.counters["pictures"] = static_cast<double>(shown.size());
}
BENCHMARK_CAPTURE(BM_BusyPanelPictures, scaled_each_frame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BusyPanelPictures, scaled_once, true)->Unit(benchmark::kMicrosecond);

}  // namespace
