#include "platform/services/FileOpeners.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace platform {

bool fileIsThere(engine::Runtime& runtime, const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || ::access(path.c_str(), R_OK) != 0) {
    runtime.log().error("File does not exist at path or permission denied: " + path);
    return false;
  }
  return true;
}

TracedFileOpener::TracedFileOpener(engine::Runtime& runtime, std::function<std::string(const std::string&)> shown)
    : runtime_(runtime), shown_(std::move(shown)) {}

void TracedFileOpener::open(const std::string& path) {
  if (fileIsThere(runtime_, path)) runtime_.report("open", shown_(path));
}

DesktopFileOpener::DesktopFileOpener(engine::Runtime& runtime, std::string program)
    : runtime_(runtime), program_(std::move(program)) {}

DesktopFileOpener::~DesktopFileOpener() { reapFinished(); }

void DesktopFileOpener::reapFinished() {
  std::erase_if(running_, [](pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, WNOHANG) != 0;
  });
}

void DesktopFileOpener::open(const std::string& path) {
  reapFinished();
  if (!fileIsThere(runtime_, path)) return;
  std::string program = program_;
  std::string argument = path;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
  if (spawned != 0) {
    runtime_.log().error("The file could not be handed on, " + program_ + " could not be started (" +
                         std::strerror(spawned) + "); it stays at " + path);
    return;
  }
  running_.push_back(child);
}

}  // namespace platform
