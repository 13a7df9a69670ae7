// Starting a desktop program on one argument, such as xdg-open on a path or an address: spawned
// directly, never through a shell, so the argument can never become a command. The programs are not
// waited for; the ones that have ended are reaped at the next launch and at the end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace platform {

class Launcher {
 public:
  explicit Launcher(std::string program) : program_(std::move(program)) {}
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;
  ~Launcher();

  // Nothing when the program started, else the system's reason.
  std::optional<std::string> launch(const std::string& argument);
  const std::string& program() const { return program_; }

 private:
  void reapFinished();

  std::string program_;
  std::vector<pid_t> running_;
};

}  // namespace platform
