// The drawing lives in a module of its own: the renderer, the fonts and the window host, with SDL
// and the image and text libraries they need. The program opens it the first time it draws, so that
// a headless run without a `shot` loads none of those libraries and starts in a few milliseconds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/host/AppDefinition.h"
#include "platform/host/Options.h"
#include "platform/host/Scenario.h"
#include "platform/host/OverlayState.h"

namespace host {

// An offscreen canvas of the canvas size that saves what it drew as PNG.
class ShotCanvas {
 public:
  virtual ~ShotCanvas() = default;
  // Draws the scene with the overlays at `seconds` on the app's clock (the time its animations are
  // drawn at) and saves it; the reason when the file cannot be written.
  virtual std::optional<std::string> shoot(const engine::Scene& scene, const OverlayState& overlays, double seconds,
                                           const std::string& path) = 0;
};

class Drawing {
 public:
  virtual ~Drawing() = default;
  // Throws with the reason when SDL, its image loader or the fonts cannot start.
  virtual std::unique_ptr<ShotCanvas> canvas(const std::string& assetsDir) const = 0;
  // Opens the window and runs the app in it until it is closed; throws when no window can be opened.
  virtual int runWindow(const AppDefinition& app, const Options& options,
                        const std::optional<Scenario>& scenario) const = 0;
};

// The module's one entry point, by this name.
inline constexpr const char* kDrawingEntryPoint = "modcatalog_drawing";
using DrawingEntryPoint = const Drawing* (*)();

// The module beside the program, opened at the first call; throws with the loader's reason.
const Drawing& drawing();

}  // namespace host
