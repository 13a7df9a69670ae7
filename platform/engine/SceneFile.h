// A scene described in a JSON file (comments allowed): its objects, their elements, the scripts placed
// on them with their references, lists and texts, and the buttons' bindings, with pieces written once
// as templates (SceneTemplates.h). It is read strictly, every wrong key, kind, length, range or name
// an error naming the file, the object and the key, and a scene is built whole or not at all.
#pragma once

#include <string>

#include "platform/engine/Palette.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneFileError.h"
#include "platform/engine/ScriptRegistry.h"

namespace engine {

// Lays the scene out from the file, its colours named from `palette`; throws SceneFileError.
void layOutFromFile(Scene& scene, const std::string& path, const ScriptRegistry& registry, const Palette& palette = {});

// A layout that reads the file, and takes a palette, each time its scene is loaded, so an edited file
// or theme shows at the next load.
SceneLayout sceneFileLayout(std::string path, const ScriptRegistry& registry, PaletteSource palette = {});

}  // namespace engine
