#include "platform/engine/ScriptType.h"

#include "platform/engine/SceneObject.h"

namespace engine {

const HandlerEntry* ScriptType::handler(std::string_view name) const {
  for (const auto& entry : handlers_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::string_view elementName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Object: return "object";
    case ElementKind::Label: return "text label";
    case ElementKind::Image: return "image";
    case ElementKind::Picture: return "picture";
    case ElementKind::Button: return "button";
  }
  return "element";
}

bool carries(const SceneObject& object, ElementKind kind) {
  switch (kind) {
    case ElementKind::Object: return true;
    case ElementKind::Label: return object.label() != nullptr;
    case ElementKind::Image: return object.image() != nullptr;
    case ElementKind::Picture: return object.picture() != nullptr;
    case ElementKind::Button: return object.button() != nullptr;
  }
  return false;
}

const ReferenceListEntry* ScriptType::referenceList(std::string_view name) const {
  for (const auto& entry : referenceLists_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const TextSettingEntry* ScriptType::textSetting(std::string_view name) const {
  for (const auto& entry : textSettings_) {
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
