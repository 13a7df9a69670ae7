// A 540 x 960 canvas in memory with a software renderer, for the headless host's `shot` and for
// tests: no display is needed (SDL's dummy video driver), and the surface can be read or saved as PNG.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Color.h"
#include "platform/render/Renderer.h"

namespace render {

class OffscreenCanvas {
 public:
  explicit OffscreenCanvas(std::string assetsDir);
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;
  ~OffscreenCanvas();

  // At `seconds` on the app's clock, which the animated images are drawn from.
  void draw(const engine::Scene& scene, const host::OverlayState& overlays, double seconds = 0);
  engine::Color pixel(int x, int y) const;
  // False with SDL's message in `error` when the file cannot be written.
  bool savePng(const std::string& path, std::string& error) const;
  // Draws and saves in one go: the error message when the file cannot be written.
  std::optional<std::string> shoot(const engine::Scene& scene, const host::OverlayState& overlays, double seconds,
                                   const std::string& path);
  FontLibrary& fonts() { return *fonts_; }
  const Renderer& renderer() const { return *drawing_; }
  Renderer& renderer() { return *drawing_; }

 private:
  SurfaceHandle surface_;
  RendererHandle renderer_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<Renderer> drawing_;
};

// Brings up SDL's video (dummy driver when there is no display wanted) and PNG loading once; the
// text libraries start with the first FontLibrary.
void initialiseSdl(bool withDisplay);

}  // namespace render
