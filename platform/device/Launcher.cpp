#include "platform/device/Launcher.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace platform {
namespace {

// How often a sleeping window asks again while a program runs: a failure shows this soon after it.
constexpr double kAskAgainSeconds = 0.25;

// Nothing for a program that exited with status 0, else how it ended.
std::optional<std::string> failureOf(int status) {
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return std::nullopt;
    return "exited with status " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
  return "ended in an unknown way (" + std::to_string(status) + ")";
}

}  // namespace

Launcher::Launcher(engine::Runtime& runtime, std::string program) : runtime_(runtime), program_(std::move(program)) {
  runtime_.addEventSource(*this);
}

Launcher::~Launcher() {
  runtime_.removeEventSource(*this);
  std::vector<pid_t> unfinished;
  for (const Started& started : running_) {
    int status = 0;
    if (::waitpid(started.child, &status, WNOHANG) == 0) unfinished.push_back(started.child);
  }
  if (unfinished.empty()) return;
  // A viewer may stay open for as long as the person reads; the program's end must not wait for it.
  // The thread holds nothing but the process numbers, and a process that ends first takes it along.
  std::thread([unfinished] {
    for (pid_t child : unfinished) {
      int status = 0;
      ::waitpid(child, &status, 0);
    }
  }).detach();
}

std::optional<std::string> Launcher::launch(const std::string& argument, Failed failed) {
  std::string program = program_;
  std::string copy = argument;
  char* arguments[] = {program.data(), copy.data(), nullptr};
  pid_t child = 0;
  // The signals this program ignores for itself (a broken pipe, a file past its size limit) are the
  // started program's to handle as it always would.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const int spawned = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) return std::string(std::strerror(spawned));
  running_.push_back({child, std::move(failed)});
  return std::nullopt;
}

bool Launcher::deliverDue() {
  // Told after the sweep, since a caller told of a failure may launch again.
  std::vector<std::pair<Failed, std::string>> failures;
  bool anyEnded = false;
  std::erase_if(running_, [&failures, &anyEnded](Started& started) {
    int status = 0;
    const pid_t waited = ::waitpid(started.child, &status, WNOHANG);
    if (waited == 0) return false;
    anyEnded = true;
    // -1: the child is gone already, reaped elsewhere; how it ended cannot be learnt.
    if (waited != started.child) return true;
    if (auto how = failureOf(status)) failures.emplace_back(std::move(started.failed), std::move(*how));
    return true;
  });
  for (auto& [failed, how] : failures) failed(how);
  return anyEnded;
}

engine::Ticks Launcher::nextDue() const {
  if (running_.empty()) return -1;
  return runtime_.clock().deadlineAfter(kAskAgainSeconds);
}

}  // namespace platform
