// The drawing module's entry point: the offscreen canvas for `shot` and the window host, behind the
// program's Drawing interface. Every call from the program ends here in atTheSeam, so that what the
// drawing throws reaches the program as a failure value.
#include "platform/host/Drawing.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/window/WindowHost.h"

namespace host {
namespace {

class SoftwareShotCanvas final : public ShotCanvas {
 public:
  explicit SoftwareShotCanvas(const std::string& assetsDir) : canvas_(assetsDir) {}
  std::optional<std::string> shoot(const engine::Scene& scene, const OverlayState& overlays, double seconds,
                                   const std::string& path) noexcept override {
    auto outcome = atTheSeam([&] { return canvas_.shoot(scene, overlays, seconds, path); });
    if (auto* failure = std::get_if<DrawingFailure>(&outcome)) return std::move(failure->reason);
    return std::get<0>(std::move(outcome));
  }

 private:
  render::OffscreenCanvas canvas_;
};

class SdlDrawing final : public Drawing {
 public:
  DrawingOutcome<std::unique_ptr<ShotCanvas>> canvas(const std::string& assetsDir) const noexcept override {
    return atTheSeam([&]() -> std::unique_ptr<ShotCanvas> { return std::make_unique<SoftwareShotCanvas>(assetsDir); });
  }
  DrawingOutcome<int> runWindow(const AppDefinition& app, const Options& options,
                                const std::optional<Scenario>& scenario) const noexcept override {
    return atTheSeam([&] {
      WindowHost window(app, options);
      return window.run(scenario);
    });
  }
};

}  // namespace
}  // namespace host

extern "C" __attribute__((visibility("default"))) const host::Drawing* modcatalog_drawing() noexcept {
  static const host::SdlDrawing drawing;
  return &drawing;
}
