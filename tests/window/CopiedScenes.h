// The app as a window test runs it from a copy of the shipped scene files, so that the test can
// change them and press F5: the copy lies in a scratch folder that lives as long as the object.
#pragma once

#include <filesystem>
#include <string>

#include "app/Scenes.h"
#include "app/ScriptCatalog.h"
#include "catalog/Palette.h"
#include "platform/InstallPaths.h"
#include "platform/engine/SceneFile.h"
#include "platform/hosting/AppDefinition.h"
#include "support/ScratchDirectory.h"

namespace testing_support {

class CopiedScenes {
 public:
  CopiedScenes() {
    std::filesystem::copy(platform::install_paths::scenesDir(), folder_.path(),
                          std::filesystem::copy_options::recursive);
  }

  const std::string& path() const { return folder_.path(); }
  std::filesystem::path file(const char* name) const { return std::filesystem::path(folder_.path()) / name; }

  // The app's definition with every scene read from the copy.
  host::AppDefinition app() const {
    host::AppDefinition app = app::definition();
    const auto layout = [this](const char* name) {
      return engine::sceneFileLayout(folder_.path() + "/" + name, app::scriptCatalog(), catalog::palette);
    };
    app.scenes = {{0, layout("splash_first.json")}, {1, layout("splash_second.json")}, {2, layout("main.json")},
                  {11, layout("guide_1.json")},     {16, layout("guide_2.json")},      {21, layout("guide_3.json")}};
    return app;
  }

 private:
  ScratchDirectory folder_;
};

}  // namespace testing_support
