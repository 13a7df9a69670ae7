#include "platform/host/ScenarioFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>

#include "platform/InstallPaths.h"
#include "platform/engine/Excerpt.h"
#include "platform/host/ScenarioClockRange.h"

namespace host {
namespace {

// Owns a descriptor that this program opened; standard input is borrowed, never closed.
class InputFile {
 public:
  explicit InputFile(const std::string& path)
      : descriptor_(path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
        owned_(path != "-"),
        openError_(descriptor_ < 0 ? errno : 0) {}
  ~InputFile() {
    if (owned_ && descriptor_ >= 0) ::close(descriptor_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The whole content, or the errno of the first failure: a directory or a closed descriptor
  // fails here rather than reading as an empty scenario.
  std::variant<std::string, int> readAll() const {
    if (descriptor_ < 0) return openError_;
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
      const ssize_t count = ::read(descriptor_, buffer, sizeof buffer);
      if (count == 0) return content;
      if (count > 0) {
        content.append(buffer, static_cast<std::size_t>(count));
      } else if (errno != EINTR) {
        return errno;
      }
    }
  }

 private:
  int descriptor_;
  bool owned_;
  int openError_;
};

}  // namespace

std::optional<Scenario> loadScenario(const Options& options) {
  const std::string path = options.scenarioPath.value_or(platform::install_paths::scenariosDir() + "/demo.txt");
  auto content = InputFile(path).readAll();
  if (const int* failure = std::get_if<int>(&content)) {
    // A path longer than the system's limit cannot name a file, so the excerpt never hides one.
    std::cerr << "modcatalog: cannot read the scenario " << engine::excerpt(path, PATH_MAX) << ": " << std::strerror(*failure)
              << '\n';
    return std::nullopt;
  }
  auto parsed = parseScenario(std::move(std::get<std::string>(content)));
  if (auto* error = std::get_if<ScenarioError>(&parsed)) {
    std::cerr << error->message << '\n';
    return std::nullopt;
  }
  auto scenario = std::get<Scenario>(std::move(parsed));
  if (auto error = checkFitsTheClock(scenario.lines(), options.framesPerSecond, options.timeLimit)) {
    std::cerr << error->message << '\n';
    return std::nullopt;
  }
  return scenario;
}

}  // namespace host
