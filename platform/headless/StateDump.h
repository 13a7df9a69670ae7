// The headless host's views of the app: the shared state line of `dump` and the object line of
// `dump Script.field`.
#pragma once

#include <string>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace host {

std::string stateLine(const engine::Runtime& runtime);
std::string objectLine(const std::string& reference, const engine::SceneObject* object);

}  // namespace host
