// The drawing module's entry point: the offscreen canvas for `shot` and the window host, behind the
// program's Drawing interface.
#include "platform/host/Drawing.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/window/WindowHost.h"

namespace host {
namespace {

class SoftwareShotCanvas final : public ShotCanvas {
 public:
  explicit SoftwareShotCanvas(const std::string& assetsDir) : canvas_(assetsDir) {}
  std::optional<std::string> shoot(const engine::Scene& scene, const OverlayState& overlays, double seconds,
                                   const std::string& path) override {
    return canvas_.shoot(scene, overlays, seconds, path);
  }

 private:
  render::OffscreenCanvas canvas_;
};

class SdlDrawing final : public Drawing {
 public:
  std::unique_ptr<ShotCanvas> canvas(const std::string& assetsDir) const override {
    return std::make_unique<SoftwareShotCanvas>(assetsDir);
  }
  int runWindow(const AppDefinition& app, const Options& options,
                const std::optional<Scenario>& scenario) const override {
    WindowHost window(app, options);
    return window.run(scenario);
  }
};

}  // namespace
}  // namespace host

extern "C" __attribute__((visibility("default"))) const host::Drawing* modcatalog_drawing() {
  static const host::SdlDrawing drawing;
  return &drawing;
}
