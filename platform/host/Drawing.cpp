#include "platform/host/Drawing.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "platform/InstallPaths.h"

namespace host {
namespace {

constexpr const char* kModuleFile = "modcatalog_drawing.so";

// The module is looked for beside the program itself (the build tree), then in the installed
// module folder relative to it, never on a search path, so that no environment can put other code
// in its place.
std::filesystem::path modulePath() {
  const std::filesystem::path folder = platform::install_paths::programFolder();
  if (folder.empty()) throw std::runtime_error("cannot find the program's own folder in /proc/self/exe");
  const std::filesystem::path beside = folder / kModuleFile;
  const std::filesystem::path installed = (folder / platform::install_paths::installedModuleDir / kModuleFile).lexically_normal();
  std::error_code failed;
  if (std::filesystem::is_regular_file(beside, failed)) return beside;
  if (std::filesystem::is_regular_file(installed, failed)) return installed;
  throw std::runtime_error("cannot load the drawing: there is no " + std::string(kModuleFile) + " beside the program (" +
                           beside.string() + ") nor where it is installed (" + installed.string() + ")");
}

const Drawing& openModule() {
  const auto path = modulePath();
  // Opened for good: what the module made (SDL's state, fonts, textures) lives until the program ends.
  // Its functions are bound at their first call, as a program's own libraries are, which takes a
  // few milliseconds off a window's start; the tests open it with LD_BIND_NOW, so that a symbol the
  // program does not export fails there at once.
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (module == nullptr) throw std::runtime_error(std::string("cannot load the drawing: ") + dlerror());
  auto* entry = reinterpret_cast<DrawingEntryPoint>(dlsym(module, kDrawingEntryPoint));
  if (entry == nullptr) throw std::runtime_error("cannot load the drawing: " + path.string() + " has no entry point");
  return *entry();
}

}  // namespace

const Drawing& drawing() {
  static std::once_flag opened;
  static const Drawing* module = nullptr;
  std::call_once(opened, [] { module = &openModule(); });
  return *module;
}

}  // namespace host
