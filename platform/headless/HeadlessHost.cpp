#include "platform/headless/HeadlessHost.h"

#include <fstream>
#include <iostream>

#include "app/Scenes.h"
#include "platform/InstallPaths.h"
#include "platform/engine/Runtime.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/headless/ServiceOverlays.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/headless/TraceWriter.h"
#include "platform/services/EventTimeline.h"
#include "platform/services/Platform.h"

namespace host {

std::optional<std::vector<ScenarioLine>> loadScenario(const Options& options) {
  const std::string path = options.scenarioPath.value_or(std::string(install_paths::scenariosDir) + "/demo.txt");
  std::ifstream file;
  std::istream* input = &std::cin;
  if (path != "-") {
    file.open(path);
    if (!file) {
      std::cerr << "modcatalog: cannot read the scenario " << path << '\n';
      return std::nullopt;
    }
    input = &file;
  }
  auto parsed = parseScenario(*input);
  if (auto* error = std::get_if<ScenarioError>(&parsed)) {
    std::cerr << error->message << '\n';
    return std::nullopt;
  }
  return std::get<std::vector<ScenarioLine>>(std::move(parsed));
}

int runHeadless(const Options& options, const std::vector<ScenarioLine>& scenario, std::ostream& output) {
  engine::VirtualClock clock(options.framesPerSecond);
  engine::Device device;
  device.setLanguage(options.language);
  device.setPlatform(options.platform);
  device.setScreenHeight(options.screenHeight);

  engine::Runtime runtime(clock, device);
  TraceWriter trace(output, clock);
  trace.attach(runtime);

  platform::EventTimeline timeline(runtime);
  platform::SimulatedConsent consent(runtime, timeline, options.consent);
  platform::SimulatedAdvertising ads(runtime, timeline, options.ads);
  platform::PlatformScope services({&ads, &consent});

  app::registerScenes(runtime);
  runtime.loadSceneNow(0);
  // The canvas is made at the first shot, so that runs without one need no fonts or pictures.
  std::unique_ptr<render::OffscreenCanvas> canvas;
  const auto shot = [&](const std::string& file) -> std::optional<std::string> {
    try {
      if (!canvas) canvas = std::make_unique<render::OffscreenCanvas>(options.assetsDir);
    } catch (const std::exception& failure) {
      return failure.what();
    }
    return canvas->shoot(*runtime.currentScene(), overlaysOf(ads, consent, device), file);
  };
  ScenarioRunner runner(
      runtime, consent, ads,
      [&trace](std::string_view channel, std::string_view details) { trace.write(channel, details); },
      [&runtime] { runtime.runFrame(); }, shot);
  const int exitCode = runner.run(scenario);
  output.flush();
  // The trace ends with the scenario; the last scene is then ended quietly, while its services exist.
  runtime.stopTracing();
  runtime.endScene();
  return exitCode;
}

}  // namespace host
