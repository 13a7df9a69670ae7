#include "platform/host/AppDefinition.h"

namespace host {

void addScenes(engine::Runtime& runtime, const AppDefinition& app) {
  for (const auto& [buildNumber, layout] : app.scenes) runtime.addScene(buildNumber, layout);
}

}  // namespace host
