#include "platform/headless/HeadlessHost.h"

#include <cstring>
#include <iostream>

#include "platform/engine/Runtime.h"
#include "platform/host/Drawing.h"
#include "platform/host/ScenarioRunner.h"
#include "platform/host/ServiceOverlays.h"
#include "platform/host/ServiceStack.h"
#include "platform/host/ServicesFromOptions.h"
#include "platform/host/TraceWriter.h"

namespace host {

int runHeadless(const AppDefinition& app, const Options& options, const std::vector<ScenarioLine>& scenario,
                std::ostream& output) {
  engine::VirtualClock clock(options.framesPerSecond);
  engine::Device device;
  device.setLanguage(options.language);
  device.setPlatform(options.platform);
  device.setScreenHeight(options.screenHeight);

  engine::Runtime runtime(clock, device);
  TraceWriter trace(output, clock);
  trace.attach(runtime);
  // What came before an error line is out before anything that follows it can end the process.
  runtime.log().addSink([&output](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Error) output.flush();
  });
  platform::ServiceStack services(runtime, servicesFrom(options, app));

  addScenes(runtime, app);
  // A later scene that cannot be laid out leaves the app on the one before; the first has none.
  if (const auto fault = runtime.loadSceneNow(app.firstScene)) {
    runtime.stopTracing();
    std::cerr << "modcatalog: " << *fault << '\n';
    return 2;
  }
  // The canvas is made at the first shot, so that runs without one load no drawing, fonts or pictures.
  std::unique_ptr<ShotCanvas> canvas;
  const auto shot = [&](const std::string& file) -> std::optional<std::string> {
    if (!canvas) {
      try {
        auto made = drawing().canvas(options.assetsDir);
        if (auto* failure = std::get_if<DrawingFailure>(&made)) return std::move(failure->reason);
        canvas = std::get<0>(std::move(made));
      } catch (const std::exception& failure) {
        // The module itself could not be opened.
        return failure.what();
      }
    }
    // Drawn at the virtual clock's time, so that a shot of an animation is the same in every run.
    const double seconds = static_cast<double>(clock.now()) / static_cast<double>(clock.ticksPerSecond());
    return canvas->shoot(*runtime.currentScene(), overlaysOf(services, runtime, app.focusRing), seconds, file);
  };
  // A trace that cannot be written ends the run as the app's quit would: nothing it does could be told.
  const auto frame = [&] {
    runtime.runFrame();
    if (trace.failure()) device.requestQuit();
  };
  ScenarioRunner runner(
      app, runtime, services,
      [&trace](std::string_view channel, std::string_view details) { trace.write(channel, details); }, frame, shot);
  const int exitCode = runner.run(scenario);
  trace.flush();
  // The trace ends with the scenario; the last scene is then ended quietly, while its services exist.
  runtime.stopTracing();
  runtime.endScene();
  if (const auto failure = trace.failure()) {
    std::cerr << "modcatalog: cannot write the trace: " << std::strerror(*failure) << '\n';
    return exitCode != 0 ? exitCode : 1;
  }
  return exitCode;
}

}  // namespace host
