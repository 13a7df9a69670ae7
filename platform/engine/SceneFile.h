// A scene described in a JSON file (comments allowed): its objects with their names, sizes and
// positions, their elements (text label, image, picture, button), the scripts placed on them by type
// name, the scripts' references and lists set by object name, their text settings, and the buttons'
// bindings by handler name. A wrong name is an error that names the file, the object and the name;
// a scene is built whole or not at all.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/engine/ScriptRegistry.h"

namespace engine {

class SceneFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lays the scene out from the file; throws SceneFileError.
void layOutFromFile(Scene& scene, const std::string& path, const ScriptRegistry& registry);

// A layout that reads the file each time its scene is loaded, so an edited file shows at the next load.
SceneLayout sceneFileLayout(std::string path, const ScriptRegistry& registry);

}  // namespace engine
