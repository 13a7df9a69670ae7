// The app as the hosts see it: its name, its scenes by build number (0 and 1 are the splash
// screens, 2 the main scene) and the state line of the shared state.
#pragma once

#include <string>

#include "platform/host/AppDefinition.h"

namespace engine {
class Scene;
}  // namespace engine

namespace app {

const host::AppDefinition& definition();

void layOutFirstSplash(engine::Scene& scene);
void layOutSecondSplash(engine::Scene& scene);
void layOutMainScene(engine::Scene& scene);

// The shared state as a scenario's `dump` prints it.
std::string stateLine(const engine::Runtime& runtime);

}  // namespace app
