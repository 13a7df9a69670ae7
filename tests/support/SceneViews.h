// The views of a scene that a person meets, for the tests that look at every drawn pixel: each of
// the main scene's panels alone, its rating prompt over the home panel, its screenshot viewer over a
// mod's page and its notice over the home panel; any other scene as it loads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"

namespace testing_support {

inline void forEachObject(engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) forEachObject(*child, visit);
}

struct SceneView {
  std::string name;
  std::function<void(engine::Scene&)> show;
};

inline void showPanelAlone(engine::Scene& main, int shown) {
  for (int panel = 1; panel <= 15; ++panel) main.find("s" + std::to_string(panel))->setActive(panel == shown);
}

// `withDialogs`: also the views with a dialog or notice over a panel beyond the rating prompt.
inline std::vector<SceneView> viewsOf(int scene, bool withDialogs = false) {
  if (scene != 2) return {{"scene " + std::to_string(scene), [](engine::Scene&) {}}};
  std::vector<SceneView> views;
  for (int shown = 1; shown <= 15; ++shown) {
    views.push_back({"s" + std::to_string(shown), [shown](engine::Scene& main) { showPanelAlone(main, shown); }});
  }
  views.push_back({"rating prompt", [](engine::Scene& main) {
                     showPanelAlone(main, 2);
                     main.find("ratingBackdrop")->setActive(true);
                     main.find("ratingWindow")->setActive(true);
                   }});
  if (!withDialogs) return views;
  views.push_back({"screenshot viewer", [](engine::Scene& main) {
                     showPanelAlone(main, 5);
                     main.find("ratingBackdrop")->setActive(false);
                     main.find("ratingWindow")->setActive(false);
                     main.find("screenViewer")->setActive(true);
                   }});
  views.push_back({"notice", [](engine::Scene& main) {
                     showPanelAlone(main, 2);
                     main.find("screenViewer")->setActive(false);
                     main.find("toast")->setActive(true);
                   }});
  return views;
}

}  // namespace testing_support
