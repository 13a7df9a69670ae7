#include "platform/render/OffscreenCanvas.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "platform/render/ShotFile.h"

namespace render {

void initialiseSdl(bool withDisplay) {
  static bool done = false;
  if (done) return;
  if (!withDisplay) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL could not start its video: ") + SDL_GetError());
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) throw std::runtime_error(std::string("SDL_image: ") + IMG_GetError());
  done = true;
}

OffscreenCanvas::OffscreenCanvas(std::string assetsDir) {
  initialiseSdl(false);
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, engine::kCanvasPixelWidth, engine::kCanvasPixelHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface_) throw std::runtime_error(std::string("no canvas surface: ") + SDL_GetError());
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  fonts_ = std::make_unique<FontLibrary>();
  drawing_ = std::make_unique<Renderer>(renderer_.get(), std::move(assetsDir), *fonts_);
}

// The members go in reverse order: the drawing's textures before the renderer they belong to.
OffscreenCanvas::~OffscreenCanvas() = default;

void OffscreenCanvas::draw(const engine::Scene& scene, const host::OverlayState& overlays, double seconds) {
  drawing_->draw(scene, overlays, seconds);
  SDL_RenderPresent(renderer_.get());
}

engine::Color OffscreenCanvas::pixel(int x, int y) const {
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

bool OffscreenCanvas::savePng(const std::string& path, std::string& error) const {
  if (const auto fault = writeShot(*surface_, path)) {
    error = *fault;
    return false;
  }
  return true;
}

std::optional<std::string> OffscreenCanvas::shoot(const engine::Scene& scene, const host::OverlayState& overlays,
                                                  double seconds, const std::string& path) {
  draw(scene, overlays, seconds);
  // A shot of a screen whose every text is missing would pass for a good one.
  if (drawing_->drewTextWithoutFont()) return std::string("no font was found (fontconfig lists none), so the shot would show no text");
  std::string error;
  if (!savePng(path, error)) return error;
  return std::nullopt;
}

}  // namespace render
