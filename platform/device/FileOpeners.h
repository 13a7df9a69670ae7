// The two file openers: the headless host's, which writes the `open` line, and the desktop's, which
// hands the file to `xdg-open` as one argument of a spawned process, never through a shell, and says
// in the log when it could not be started or ended in failure. Both first check that the file is
// there and readable.
#pragma once

#include <functional>
#include <string>

#include "platform/device/Launcher.h"
#include "platform/engine/Runtime.h"
#include "platform/services/Storage.h"

namespace platform {

class TracedFileOpener final : public FileOpener {
 public:
  // `shown` writes a path as the trace does.
  TracedFileOpener(engine::Runtime& runtime, std::function<std::string(const std::string&)> shown);
  void open(const std::string& path) override;

 private:
  engine::Runtime& runtime_;
  std::function<std::string(const std::string&)> shown_;
};

class DesktopFileOpener final : public FileOpener {
 public:
  explicit DesktopFileOpener(engine::Runtime& runtime, std::string program = "xdg-open");
  void open(const std::string& path) override;
  const Launcher& launcher() const { return launcher_; }

 private:
  engine::Runtime& runtime_;
  Launcher launcher_;
};

// False, with the fixed line in the log, for a path that names no readable file.
bool fileIsThere(engine::Runtime& runtime, const std::string& path);

}  // namespace platform
