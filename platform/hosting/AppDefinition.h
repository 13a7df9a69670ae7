// What an app tells the hosts about itself: its name for the window, its Android application id,
// its scenes by build number, the scene the engine loads first, the state line that a scenario's
// `dump` prints, the texts its scripts may show later and what a screen reader is told. The hosts know nothing of the app beyond this.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/hosting/AccessibleHints.h"

namespace host {

struct AppDefinition {
  std::string title;
  std::string packageIdentifier;
  std::map<int, engine::SceneLayout> scenes;
  int firstScene{0};
  std::function<std::string(const engine::Runtime&)> stateLine;
  // Texts the app's scripts may put on a label later, in the device's language now, so that a
  // window can read their letters ahead while it waits; empty when the app names none.
  std::function<std::vector<std::string>()> textsAhead;
  // What a screen reader is told beyond the scene; empty: the scene's root as one frame.
  AccessibleHints accessible;
  // The keyboard focus ring's colour, from the app's palette.
  engine::Color focusRing{255, 255, 255, 255};
};

// Registers every scene of the app with the runtime.
void addScenes(engine::Runtime& runtime, const AppDefinition& app);
// Lays every scene out once without running it; the first fault's message, or nothing.
std::optional<std::string> checkScenes(const AppDefinition& app);
// The same in a runtime that exists already, with the app's scenes added, beside its running scene:
// only one runtime may exist at a time, so a running host checks its files in its own.
std::optional<std::string> checkScenes(engine::Runtime& runtime, const AppDefinition& app);

}  // namespace host
