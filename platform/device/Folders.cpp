#include "platform/device/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/device/FileDescriptor.h"
#include "platform/device/SystemError.h"

namespace platform {
namespace {

bool isFolder(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The umask may take the owner's own rights on a folder it just made away (0277 would make it 0500,
// and the write that made it could not go on): the owner keeps them, and nothing else changes.
void keepOwnersRights(const std::filesystem::path& folder) {
  struct stat made {};
  if (::stat(folder.c_str(), &made) != 0) throwSystemError(errno);
  if ((made.st_mode & 0700) != 0700 && ::chmod(folder.c_str(), (made.st_mode & 07777) | 0700) != 0) throwSystemError(errno);
}

}  // namespace

int openFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throwSystemError(errno);
  return descriptor;
}

void syncFolder(int folder) {
  if (::fsync(folder) != 0 && errno != EINVAL) throwSystemError(errno);
}

MadeFolders::MadeFolders(const std::filesystem::path& folder, mode_t mode) {
  // The usual case, a folder that is there, takes one call.
  if (folder.empty() || isFolder(folder)) return;
  std::filesystem::path reached;
  try {
    for (const auto& part : folder) {
      const std::filesystem::path parent = reached;
      reached /= part;
      if (::mkdir(reached.c_str(), mode) == 0) {
        made_.push_back(reached);
        keepOwnersRights(reached);
        const FileDescriptor above(openFolder(parent));
        syncFolder(above.get());
        continue;
      }
      const int error = errno;
      if (error != EEXIST) throwSystemError(error);
      if (!isFolder(reached)) {
        struct stat link {};
        struct stat target {};
        if (::lstat(reached.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::stat(reached.c_str(), &target) != 0) {
          throw DanglingFolderLink(reached.string() + " is a link to nothing, where a folder should be");
        }
        throwSystemError(ENOTDIR);
      }
    }
  } catch (...) {
    takeBack();
    throw;
  }
}

void MadeFolders::takeBack() {
  while (!made_.empty()) {
    if (::rmdir(made_.back().c_str()) != 0) break;
    made_.pop_back();
  }
  made_.clear();
}

}  // namespace platform
