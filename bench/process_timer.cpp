// Times whole processes for tools/bench.sh: runs a command many times, each a fresh child, and
// prints the median wall time and the child's own peak memory, which only a separate process can
// give (the shell's `time` is too coarse for a few milliseconds, and an earlier run must not count).
// Each run is told when it started, in MODCATALOG_TIMER_STARTED_NS (steady clock, nanoseconds).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::int64_t nowNanoseconds() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

int usage() {
  std::fprintf(stderr,
               "usage: modcatalog_process_timer RUNS [--quiet] [--remove PATH] -- COMMAND [ARGS...]\n"
               "  --quiet        the command's stdout and stderr go to /dev/null\n"
               "  --remove PATH  PATH is removed before every run, outside the timing\n");
  return 2;
}

struct Run {
  std::int64_t nanoseconds;
  long peakKib;
  int status;
};

Run runOnce(char** command, bool quiet) {
  const std::int64_t start = nowNanoseconds();
  const pid_t child = fork();
  if (child == 0) {
    // The moment the run started, on this clock, for a probe inside the program that times a step
    // of it from the start without the program's exit (bench/first_present.cpp).
    setenv("MODCATALOG_TIMER_STARTED_NS", std::to_string(start).c_str(), 1);
    if (quiet) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execvp(command[0], command);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return {nowNanoseconds() - start, usage.ru_maxrss, status};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  const int runs = std::atoi(argv[1]);
  bool quiet = false;
  std::vector<std::string> removed;
  int at = 2;
  for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
    if (std::strcmp(argv[at], "--quiet") == 0) {
      quiet = true;
    } else if (std::strcmp(argv[at], "--remove") == 0 && at + 1 < argc) {
      removed.emplace_back(argv[++at]);
    } else {
      return usage();
    }
  }
  if (runs < 1 || at + 1 >= argc) return usage();
  char** command = argv + at + 1;

  std::vector<std::int64_t> times;
  long peakKib = 0;
  int failures = 0;
  for (int i = 0; i < runs; ++i) {
    for (const std::string& path : removed) unlink(path.c_str());
    const Run run = runOnce(command, quiet);
    times.push_back(run.nanoseconds);
    peakKib = std::max(peakKib, run.peakKib);
    if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) ++failures;
  }
  std::sort(times.begin(), times.end());
  const std::int64_t median =
      times.size() % 2 == 1 ? times[times.size() / 2] : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
  std::printf("runs=%d median_ns=%lld min_ns=%lld max_ns=%lld peak_kib=%ld failures=%d\n", runs,
              static_cast<long long>(median), static_cast<long long>(times.front()),
              static_cast<long long>(times.back()), peakKib, failures);
  return failures == 0 ? 0 : 1;
}
