#include "platform/host/ObjectLine.h"

#include <cstdio>

#include "platform/engine/SceneObject.h"

namespace host {
namespace {

const char* bit(bool value) { return value ? "1" : "0"; }

std::string quoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    if (c == '"') result += '\\';
    result += c;
  }
  return result + "\"";
}

std::string general(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

}  // namespace

std::string objectLine(const std::string& reference, const engine::SceneObject* object) {
  if (object == nullptr) return reference + " none";
  std::string line = reference + " name=" + object->name() + " active=" + bit(object->activeSelf()) +
                     " visible=" + bit(object->activeInHierarchy());
  if (const auto* label = object->label()) line += " text=" + quoted(label->text());
  if (const auto* image = object->image(); image != nullptr && image->fillMode() != engine::FillMode::None) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(image->fillAmount()));
    line += std::string(" fill=") + buffer;
  }
  if (const auto* label = object->label()) {
    line += " color=" + engine::toHex(label->color());
  } else if (const auto* image = object->image()) {
    line += " color=" + engine::toHex(image->color());
  } else if (const auto* picture = object->picture()) {
    line += " color=" + engine::toHex(picture->color());
  }
  const engine::Vec3 position = object->localPosition();
  line += " pos=" + general(position.x) + "," + general(position.y) + "," + general(position.z);
  return line;
}

}  // namespace host
