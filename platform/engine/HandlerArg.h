// The one argument a button handler may take: nothing, a scene object (a panel) or an integer (a
// scene number).
#pragma once

#include <variant>

namespace engine {

class SceneObject;

using HandlerArg = std::variant<std::monostate, SceneObject*, int>;

enum class ArgKind { None, Object, Integer };

inline ArgKind kindOf(const HandlerArg& argument) { return static_cast<ArgKind>(argument.index()); }

}  // namespace engine
