#include "platform/services/Launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace platform {

Launcher::~Launcher() { reapFinished(); }

void Launcher::reapFinished() {
  std::erase_if(running_, [](pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, WNOHANG) != 0;
  });
}

std::optional<std::string> Launcher::launch(const std::string& argument) {
  reapFinished();
  std::string program = program_;
  std::string copy = argument;
  char* arguments[] = {program.data(), copy.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
  if (spawned != 0) return std::string(std::strerror(spawned));
  running_.push_back(child);
  return std::nullopt;
}

}  // namespace platform
