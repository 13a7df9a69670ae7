#include "platform/services/DeviceGallery.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "platform/services/AtomicFile.h"

extern char** environ;

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool isPng(std::span<const std::uint8_t> bytes) {
  return bytes.size() > kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// A name that stays inside its folder: no separator, not "." or "..".
bool isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

DeviceGallery::DeviceGallery(engine::Runtime& runtime, std::function<std::string()> findPictures)
    : runtime_(runtime), findPictures_(std::move(findPictures)) {}

void DeviceGallery::saveImage(std::span<const std::uint8_t> bytes, std::string_view album, std::string_view name,
                              std::function<void(bool stored)> stored) {
  const auto outcome = [&stored](bool result) {
    if (stored) stored(result);
  };
  const std::string where = std::string(album) + "/" + std::string(name);
  if (!isPlainName(album) || !isPlainName(name)) {
    runtime_.log().error("Gallery: \"" + where + "\" is not an album and a file name; nothing was saved");
    return outcome(false);
  }
  if (!isPng(bytes)) {
    runtime_.log().error("Gallery: " + where + " is not a PNG image; nothing was saved");
    return outcome(false);
  }
  if (!pictures_) pictures_ = findPictures_();
  if (pictures_->empty()) {
    runtime_.log().error("Gallery: there is no pictures folder without a home folder (HOME); nothing was saved");
    return outcome(false);
  }
  try {
    writeFileAtomically(pathJoin(pathJoin(*pictures_, album), name), bytes, FileAccess::Shared);
  } catch (const std::exception& failure) {
    runtime_.log().error(std::string("Gallery: ") + failure.what());
    return outcome(false);
  }
  runtime_.report("gallery", std::to_string(bytes.size()) + " " + where);
  outcome(true);
}

std::string desktopPicturesFolder(const std::string& home) {
  if (home.empty()) return {};
  const std::string fallback = pathJoin(home, "Pictures");
  int output[2];
  // Closed on exec: only the child's standard output, which the spawn makes of it, is inherited.
  if (::pipe2(output, O_CLOEXEC) != 0) return fallback;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  char command[] = "xdg-user-dir";
  char which[] = "PICTURES";
  char* arguments[] = {command, which, nullptr};
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, command, &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  std::string printed;
  if (spawned == 0) {
    char chunk[512];
    for (ssize_t count; (count = ::read(output[0], chunk, sizeof chunk)) > 0;) printed.append(chunk, static_cast<std::size_t>(count));
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) printed.clear();
  }
  ::close(output[0]);
  while (!printed.empty() && (printed.back() == '\n' || printed.back() == '/')) printed.pop_back();
  if (printed.empty() || printed == home || printed + "/" == home) return fallback;
  return printed;
}

}  // namespace platform
