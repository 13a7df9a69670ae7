/*
 * Both openers pass the path through fileIsThere first and do nothing more when it fails. After
 * that one reports a trace line, and the other starts a program through its Launcher.
 */
#include "platform/device/FileOpeners.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// An empty path, a folder and an unreadable file all give the same log line; stat follows links,
// so a link to a regular file passes.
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
    : runtime_(runtime), launcher_(runtime, std::move(program)) {}

void DesktopFileOpener::open(const std::string& path) {
  if (!fileIsThere(runtime_, path)) return;
  // Runs from the launcher's deliverDue, after open() has returned, hence the copied path.
  const auto failed = [this, path](const std::string& how) {
    runtime_.log().error("The file could not be opened: " + launcher_.program() + " " + how + "; it stays at " + path);
  };
  if (const auto failure = launcher_.launch(path, failed)) {
    runtime_.log().error("The file could not be handed on, " + launcher_.program() + " could not be started (" + *failure +
                         "); it stays at " + path);
  }
}

}  // namespace platform
