// Preloaded (LD_PRELOAD) by tools/bench.sh so that a window program's lifetime is the time to a
// presented frame without a change to the program: with MODCATALOG_EXIT_AFTER_PRESENTS=N set, the
// process ends right after its Nth SDL_RenderPresent has gone through (1 when N is not a number).
// With MODCATALOG_START_LOG=FILE it also appends one line to FILE: how many threads the process had
// when SDL's video started (more than one makes SDL's X11 start read its tables through locked
// calls), and when the video, the window, the renderer and each present were done, from the
// process's start: the time to a frame without the time the process then takes to end.
#include <SDL2/SDL.h>
#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

template <typename Function>
Function realFunction(const char* name) {
  // SDL may have come with a module opened with its own local scope, where RTLD_NEXT does not look:
  // the library already loaded is asked by name.
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  void* symbol = sdl != nullptr ? dlsym(sdl, name) : nullptr;
  if (symbol == nullptr) symbol = dlsym(RTLD_NEXT, name);
  if (symbol == nullptr) std::abort();
  Function found = nullptr;
  std::memcpy(&found, &symbol, sizeof found);
  return found;
}

// Milliseconds since the process started: from the moment bench/process_timer.cpp started the run
// where it says so, on the same clock; else from the kernel's start time, in clock ticks since boot.
double millisecondsSinceStart() {
  if (const char* started = std::getenv("MODCATALOG_TIMER_STARTED_NS")) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double nanoseconds = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    return (nanoseconds - std::strtod(started, nullptr)) / 1e6;
  }
  static const double startSeconds = [] {
    FILE* stat = std::fopen("/proc/self/stat", "r");
    if (stat == nullptr) return 0.0;
    char text[1024] = {};
    const std::size_t length = std::fread(text, 1, sizeof text - 1, stat);
    std::fclose(stat);
    const char* field = std::strrchr(text, ')');
    // The start time is the 22nd field; the text after ')' starts with the 3rd.
    for (int index = 2; field != nullptr && index < 22 && field < text + length; ++index) field = std::strchr(field + 1, ' ');
    return field != nullptr ? std::strtod(field + 1, nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK)) : 0.0;
  }();
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - startSeconds) * 1e3;
}

int threadCount() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.' ? 1 : 0;
  closedir(tasks);
  return count;
}

std::string& startLog() {
  static std::string line;
  return line;
}

void note(const std::string& text) {
  if (std::getenv("MODCATALOG_START_LOG") != nullptr) startLog() += text + " ";
}

void writeStartLog() {
  const char* path = std::getenv("MODCATALOG_START_LOG");
  if (path == nullptr) return;
  FILE* log = std::fopen(path, "a");
  if (log == nullptr) return;
  std::fprintf(log, "%s\n", startLog().c_str());
  std::fclose(log);
}

std::string milliseconds(const char* event) {
  char text[64];
  std::snprintf(text, sizeof text, "%s_ms=%.2f", event, millisecondsSinceStart());
  return text;
}

}  // namespace

extern "C" int SDL_Init(Uint32 flags) {
  static const auto real = realFunction<int (*)(Uint32)>("SDL_Init");
  if ((flags & SDL_INIT_VIDEO) != 0) note("threads_at_video_init=" + std::to_string(threadCount()));
  const int result = real(flags);
  if ((flags & SDL_INIT_VIDEO) != 0) note(milliseconds("video_ready"));
  return result;
}

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  static const auto real = realFunction<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow");
  note(milliseconds("window_called"));
  SDL_Window* window = real(title, x, y, w, h, flags);
  note(milliseconds("window_ready"));
  return window;
}

extern "C" SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
  static const auto real = realFunction<SDL_Renderer* (*)(SDL_Window*, int, Uint32)>("SDL_CreateRenderer");
  SDL_Renderer* renderer = real(window, index, flags);
  note(milliseconds("renderer_ready"));
  return renderer;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = realFunction<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  static const long wanted = [] {
    const char* value = std::getenv("MODCATALOG_EXIT_AFTER_PRESENTS");
    if (value == nullptr) return 0L;
    const long count = std::strtol(value, nullptr, 10);
    return count > 0 ? count : 1L;
  }();
  static long presented = 0;
  ++presented;
  note(milliseconds(("present" + std::to_string(presented) + "_called").c_str()));
  real(renderer);
  note(milliseconds(("present" + std::to_string(presented)).c_str()));
  if (wanted > 0 && presented >= wanted) {
    writeStartLog();
    _exit(0);
  }
}
