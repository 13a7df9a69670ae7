#include "platform/hosting/AppDefinition.h"

namespace host {

void addScenes(engine::Runtime& runtime, const AppDefinition& app) {
  for (const auto& [buildNumber, layout] : app.scenes) runtime.addScene(buildNumber, layout);
}

std::optional<std::string> checkScenes(const AppDefinition& app) {
  engine::VirtualClock clock(60);
  engine::Device device;
  engine::Runtime runtime(clock, device);
  addScenes(runtime, app);
  return checkScenes(runtime, app);
}

std::optional<std::string> checkScenes(engine::Runtime& runtime, const AppDefinition& app) {
  for (const auto& [buildNumber, layout] : app.scenes) {
    if (auto fault = runtime.checkLayout(buildNumber)) return fault;
  }
  return std::nullopt;
}

}  // namespace host
