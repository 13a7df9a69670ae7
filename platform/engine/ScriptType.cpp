#include "platform/engine/ScriptType.h"

namespace engine {

const HandlerEntry* ScriptType::handler(std::string_view name) const {
  for (const auto& entry : handlers_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const ReferenceEntry* ScriptType::reference(std::string_view name) const {
  for (const auto& entry : references_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace engine
