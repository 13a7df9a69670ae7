// Starting a desktop program on one argument, such as xdg-open on a path or an address: spawned
// directly, never through a shell, so the argument can never become a command. The frame never
// waits for the program: each frame asks, without blocking, which ones have ended, and one that
// ended in failure (xdg-open exits 1 on an argument it refuses or a file nothing opens) is told to
// its caller then. Those still running when the launcher goes are waited for on a thread of their
// own, so that none is left a zombie.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"

namespace platform {

class Launcher final : public engine::EventSource {
 public:
  // How a started program ended, for a message: "exited with status 1", "was ended by signal 9".
  using Failed = std::function<void(const std::string& how)>;

  Launcher(engine::Runtime& runtime, std::string program);
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;
  ~Launcher() override;

  // Nothing when the program started, else the system's reason. When the started program ends
  // unsuccessfully, `failed` is told how at the start of a later frame.
  std::optional<std::string> launch(const std::string& argument, Failed failed);
  const std::string& program() const { return program_; }
  // How many started programs have not yet been seen to end.
  std::size_t running() const { return running_.size(); }

  bool deliverDue() override;
  // While a program runs, a moment a little ahead, so that a sleeping window wakes to ask again.
  engine::Ticks nextDue() const override;

 private:
  struct Started {
    pid_t child;
    Failed failed;
  };

  engine::Runtime& runtime_;
  std::string program_;
  std::vector<Started> running_;
};

}  // namespace platform
