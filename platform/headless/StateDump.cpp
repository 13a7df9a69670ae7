#include "platform/headless/StateDump.h"

#include <cstdio>

#include "app/AdsDemo.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "skins/SaveSkin.h"
#include "skins/SelectMod.h"

namespace host {
namespace {

const char* bit(bool value) { return value ? "1" : "0"; }

std::string visiblePanels(const engine::Scene* scene) {
  if (scene == nullptr) return "-";
  std::string panels;
  for (int i = 1; i <= 15; ++i) {
    const std::string name = "s" + std::to_string(i);
    const engine::SceneObject* panel = scene->find(name);
    if (panel == nullptr || !panel->activeInHierarchy()) continue;
    panels += (panels.empty() ? "" : ",") + name;
  }
  return panels.empty() ? "-" : panels;
}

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

std::string stateLine(const engine::Runtime& runtime) {
  const engine::Scene* scene = runtime.currentScene();
  std::string line = "scene=" + (scene ? std::to_string(scene->buildNumber()) : std::string("-"));
  line += " panel=" + visiblePanels(scene);
  line += " MOD=" + std::to_string(SelectMod::MOD) + " SKIN=" + std::to_string(SelectMod::SKIN);
  const bool skins[] = {SaveSkin::isSkin1, SaveSkin::isSkin2, SaveSkin::isSkin3, SaveSkin::isSkin4, SaveSkin::isSkin5};
  for (int i = 0; i < 5; ++i) line += " isSkin" + std::to_string(i + 1) + "=" + bit(skins[i]);
  line += std::string(" ads=") + bit(AdsDemo::ads) + " interIsShow=" + bit(AdsDemo::interIsShow) +
          " isDown=" + bit(AdsDemo::isDown) + " LoadA=" + bit(AdsDemo::LoadA);
  return line;
}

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
