// The app as the hosts see it: its name, its scenes by build number, each a file in scenes/ (0 and 1
// the splash screens, 2 the main scene, 11, 16 and 21 the mods' guides), and the state line of the
// shared state.
#pragma once

#include <string>
#include <vector>

#include "platform/hosting/AppDefinition.h"

namespace engine {
class Scene;
}  // namespace engine

namespace app {

const host::AppDefinition& definition();

// The shared state as a scenario's `dump` prints it.
std::string stateLine(const engine::Runtime& runtime);
// The mods' description paragraphs in the device's language: what the mod page shows once a mod is
// chosen.
std::vector<std::string> textsAhead();

}  // namespace app
