// Every script class of the app by its type name, for the scene files.
#pragma once

#include "platform/engine/ScriptRegistry.h"

namespace app {

const engine::ScriptRegistry& scriptCatalog();

}  // namespace app
