// The object line of a scenario's `dump Script.field`: the object a script's reference field names,
// with its flags and whatever its elements show.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}  // namespace engine

namespace host {

std::string objectLine(const std::string& reference, const engine::SceneObject* object);

}  // namespace host
