// The build step of the scene files: lays out every scene of the app as the app would, without
// running it, so that a fault in a scene file stops the build with the message the app would log.
// At run time the app then reads only the scene it loads. With a file named, it also writes there
// the theme's colours as the record gives them, one "ENTRY #RRGGBBAA" a line, so that the expected
// traces can name them instead of holding the record's values.
#include <fstream>
#include <iostream>
#include <string_view>

#include "app/Scenes.h"
#include "catalog/Palette.h"
#include "platform/hosting/AppDefinition.h"

namespace {

bool writeThemeColours(const char* path) {
  const engine::Palette palette = catalog::palette();
  std::ofstream file(path, std::ios::trunc);
  for (const std::string_view entry : {catalog::theme_entry::primary, catalog::theme_entry::title, catalog::theme_entry::progress}) {
    file << entry << ' ' << engine::toHex(*palette.find(entry)) << '\n';
  }
  file.close();
  if (!file) std::cerr << "modcatalog_scene_check: cannot write " << path << '\n';
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: modcatalog_scene_check [THEME_COLOURS_FILE]\n";
    return 2;
  }
  if (const auto fault = host::checkScenes(app::definition())) {
    std::cerr << "modcatalog_scene_check: " << *fault << '\n';
    return 1;
  }
  return argc == 2 && !writeThemeColours(argv[1]) ? 1 : 0;
}
