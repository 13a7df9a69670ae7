#include "app/Scenes.h"

#include "app/AccessibleHints.h"
#include "app/AdsDemo.h"
#include "app/ScriptCatalog.h"
#include "catalog/BuildSettings.h"
#include "catalog/Language.h"
#include "catalog/ModTexts.h"
#include "catalog/Palette.h"
#include "platform/InstallPaths.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "state/Shared.h"
#include "state/SharedState.h"

namespace app {
namespace {

std::string visiblePanels(const engine::Scene* scene) {
  if (scene == nullptr || scene->buildNumber() != 2) return "-";
  std::string panels;
  for (int i = 1; i <= 15; ++i) {
    const std::string name = "s" + std::to_string(i);
    const engine::SceneObject* panel = scene->find(name);
    if (panel == nullptr || !panel->activeInHierarchy()) continue;
    panels += (panels.empty() ? "" : ",") + name;
  }
  return panels.empty() ? "-" : panels;
}

}  // namespace

const host::AppDefinition& definition() {
  const auto file = [](const char* name) {
    return engine::sceneFileLayout(platform::install_paths::scenesDir() + "/" + name, scriptCatalog(),
                                   catalog::palette);
  };
  static const host::AppDefinition app{
      .title = "Block Mods & Skins",
      .packageIdentifier = std::string(catalog::build_settings::packageId),
      .scenes = {{0, file("splash_first.json")},
                 {1, file("splash_second.json")},
                 {2, file("main.json")},
                 {11, file("guide_1.json")},
                 {16, file("guide_2.json")},
                 {21, file("guide_3.json")}},
      .firstScene = 0,
      .stateLine = stateLine,
      .textsAhead = textsAhead,
      .accessible = accessibleHints(),
      .focusRing = *catalog::palette().find("focus"),
  };
  return app;
}

std::string stateLine(const engine::Runtime& runtime) {
  const engine::Scene* scene = runtime.currentScene();
  std::string line = "scene=" + (scene ? std::to_string(scene->buildNumber()) : std::string("-"));
  line += " panel=" + visiblePanels(scene);
  state::SharedField::forEach([&line](const state::SharedField& field) {
    if (field.traced()) line += " " + std::string(field.fieldName()) + "=" + field.text();
  });
  return line;
}

std::vector<std::string> textsAhead() {
  std::vector<std::string> texts;
  for (int mod = 1; mod <= 3; ++mod) {
    for (int paragraph = 1; paragraph <= 2; ++paragraph) {
      const auto text = catalog::aboutParagraph(mod, paragraph, catalog::currentLanguage());
      if (text) texts.emplace_back(*text);
    }
  }
  return texts;
}

}  // namespace app
