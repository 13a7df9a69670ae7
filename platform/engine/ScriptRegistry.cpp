#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/Script.h"

namespace engine {

std::unique_ptr<Script> ScriptRegistry::make(std::string_view name) const {
  const auto found = factories_.find(name);
  return found == factories_.end() ? nullptr : found->second();
}

}  // namespace engine
