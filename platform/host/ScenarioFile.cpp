#include "platform/host/ScenarioFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>

#include "platform/InstallPaths.h"
#include "platform/engine/Excerpt.h"
#include "platform/host/ScenarioClockRange.h"

namespace host {
namespace {

// A scenario's bounds, as a scene file has its own: eight hundred times the shipped demo's bytes,
// and the lines that the parser's memory test measures, so that /dev/zero or an endless pipe is
// refused when it passes them rather than read until memory runs out.
constexpr std::size_t kLargestScenarioFile = 1024 * 1024;
constexpr std::size_t kMostScenarioLines = 100'000;

// Why the scenario could not be read, in the system's words or the bounds'.
struct ReadFailure {
  std::string reason;
};

// Owns a descriptor that this program opened; standard input is borrowed, never closed.
class InputFile {
 public:
  // Opened without waiting on it, so that a FIFO no one writes is refused instead of waited on.
  explicit InputFile(const std::string& path)
      : descriptor_(path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
        owned_(path != "-"),
        openError_(descriptor_ < 0 ? errno : 0) {}
  ~InputFile() {
    if (owned_ && descriptor_ >= 0) ::close(descriptor_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The whole content, or why not: a directory or a closed descriptor fails here rather than reading
  // as an empty scenario; a named file is a regular file; standard input may be anything (a pipe, a
  // terminal), and all of it is bounded in bytes and lines.
  std::variant<std::string, ReadFailure> readAll() const {
    if (descriptor_ < 0) return refused(openError_);
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0) return refused(errno);
    if (owned_ && !S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode)) return refusedBecause("it is not a regular file");
    std::string content;
    std::size_t lines = 0;
    char buffer[64 * 1024];
    for (;;) {
      const ssize_t count = ::read(descriptor_, buffer, sizeof buffer);
      if (count == 0) return content;
      if (count > 0) {
        content.append(buffer, static_cast<std::size_t>(count));
        lines += static_cast<std::size_t>(std::count(buffer, buffer + count, '\n'));
        if (content.size() > kLargestScenarioFile) {
          return refusedBecause("it has more than the " + std::to_string(kLargestScenarioFile) + " bytes a scenario may have");
        }
        if (lines > kMostScenarioLines) {
          return refusedBecause("it has more than the " + std::to_string(kMostScenarioLines) + " lines a scenario may have");
        }
      } else if (errno != EINTR) {
        return refused(errno);
      }
    }
  }

 private:
  static std::variant<std::string, ReadFailure> refused(int error) { return refusedBecause(std::strerror(error)); }
  static std::variant<std::string, ReadFailure> refusedBecause(std::string reason) {
    return ReadFailure{std::move(reason)};
  }

  int descriptor_;
  bool owned_;
  int openError_;
};

}  // namespace

std::optional<Scenario> loadScenario(const Options& options) {
  const std::string path = options.scenarioPath.value_or(platform::install_paths::scenariosDir() + "/demo.txt");
  auto content = InputFile(path).readAll();
  if (const auto* failure = std::get_if<ReadFailure>(&content)) {
    // A path longer than the system's limit cannot name a file, so the excerpt never hides one.
    std::cerr << "modcatalog: cannot read the scenario " << engine::excerpt(path, PATH_MAX) << ": " << failure->reason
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
