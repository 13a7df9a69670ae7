// The back key of a scene that stands apart from the main scene's panels, such as a mod's guide:
// it loads the scene this script names, as the scene's own button back does.
#pragma once

#include <string>

#include "platform/engine/ScriptOf.h"

class SceneBackKey : public engine::ScriptOf<SceneBackKey> {
 public:
  static const engine::ScriptType& scriptType();

  // The build number of the scene to go back to, as scene files give it.
  std::string scene;

 protected:
  void onFrame() override;
};
