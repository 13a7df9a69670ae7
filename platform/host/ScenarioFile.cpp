#include "platform/host/ScenarioFile.h"

#include <fstream>
#include <iostream>

#include "platform/InstallPaths.h"

namespace host {

std::optional<std::vector<ScenarioLine>> loadScenario(const Options& options) {
  const std::string path = options.scenarioPath.value_or(std::string(install_paths::scenariosDir) + "/demo.txt");
  std::ifstream file;
  std::istream* input = &std::cin;
  if (path != "-") {
    file.open(path);
    if (!file) {
      std::cerr << "modcatalog: cannot read the scenario " << path << '\n';
      return std::nullopt;
    }
    input = &file;
  }
  auto parsed = parseScenario(*input);
  if (auto* error = std::get_if<ScenarioError>(&parsed)) {
    std::cerr << error->message << '\n';
    return std::nullopt;
  }
  return std::get<std::vector<ScenarioLine>>(std::move(parsed));
}

}  // namespace host
