// The drawing lives in a module of its own: the renderer, the fonts and the window host, with SDL
// and the image and text libraries they need. The program opens it the first time it draws, so that
// a headless run without a `shot` loads none of those libraries and starts in a few milliseconds.
// Nothing is thrown across the seam: every entry point is noexcept and returns a failure as a value.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/host/Options.h"
#include "platform/host/OverlayState.h"
#include "platform/host/Scenario.h"
#include "platform/hosting/AppDefinition.h"

namespace host {

// Why a call into the drawing module did not do its work.
struct DrawingFailure {
  std::string reason;
};

// What a call into the module gives back: its result, or why there is none.
template <class Value>
using DrawingOutcome = std::variant<Value, DrawingFailure>;

// Runs `work` on the module's side of the seam, turning whatever it throws into a failure value.
template <class Work>
auto atTheSeam(Work&& work) noexcept -> DrawingOutcome<decltype(work())> {
  try {
    return work();
  } catch (const std::exception& failure) {
    return DrawingFailure{failure.what()};
  } catch (...) {
    return DrawingFailure{"the drawing failed for a reason it did not name"};
  }
}

// An offscreen canvas of the canvas size that saves what it drew as PNG.
class ShotCanvas {
 public:
  virtual ~ShotCanvas() = default;
  // Draws the scene with the overlays at `seconds` on the app's clock (the time its animations are
  // drawn at) and saves it; the reason when it cannot be drawn or written.
  virtual std::optional<std::string> shoot(const engine::Scene& scene, const OverlayState& overlays, double seconds,
                                           const std::string& path) noexcept = 0;
};

class Drawing {
 public:
  virtual ~Drawing() = default;
  // A new canvas, or the reason when SDL, its image loader or the fonts cannot start.
  virtual DrawingOutcome<std::unique_ptr<ShotCanvas>> canvas(const std::string& assetsDir) const noexcept = 0;
  // Opens the window and runs the app in it until it is closed: the run's exit code, or the reason
  // when no window can be opened or the run failed.
  virtual DrawingOutcome<int> runWindow(const AppDefinition& app, const Options& options,
                                        const std::optional<Scenario>& scenario) const noexcept = 0;
};

// The module's one entry point, by this name.
inline constexpr const char* kDrawingEntryPoint = "modcatalog_drawing";
using DrawingEntryPoint = const Drawing* (*)() noexcept;

// The module beside the program, opened at the first call; throws with the loader's reason.
const Drawing& drawing();

}  // namespace host
