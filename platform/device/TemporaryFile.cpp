#include "platform/device/TemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

#include "platform/device/SystemError.h"

namespace platform {
namespace {

constexpr std::string_view kMarker = ".modcatalog-";
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string randomSuffix() {
  std::array<unsigned char, kRandomLength> noise{};
  for (std::size_t filled = 0; filled < noise.size();) {
    const ssize_t got = ::getrandom(noise.data() + filled, noise.size() - filled, 0);
    if (got < 0 && errno != EINTR) throwSystemError(errno);
    if (got > 0) filled += static_cast<std::size_t>(got);
  }
  std::string suffix;
  for (const unsigned char byte : noise) suffix += kAlphabet[byte % kAlphabet.size()];
  return suffix;
}

// The folder locked for as long as this lives. Where the file system has no such locks, nothing is
// locked: the clean-up's check of each temporary's own lock still spares every live writer but one
// that is between creating its temporary and locking it.
class FolderLock {
 public:
  explicit FolderLock(int folder) : folder_(folder) {
    while (::flock(folder_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        folder_ = -1;
        return;
      }
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    if (folder_ >= 0) ::flock(folder_, LOCK_UN);
  }

 private:
  int folder_;
};

bool sameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Removes the named temporary when it is a regular file of this user's whose lock can be taken.
void removeIfStale(int folder, const char* name) {
  const FileDescriptor file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file) return;
  struct stat opened {};
  if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) return;
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return;
  struct stat named {};
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(opened, named)) return;
  ::unlinkat(folder, name, 0);
}

void removeStaleWhileLocked(int folder) {
  const int listing = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (listing < 0) return;
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listing), &::closedir);
  if (!entries) {
    ::close(listing);
    return;
  }
  ::rewinddir(entries.get());
  while (const dirent* entry = ::readdir(entries.get())) {
    if (isTemporaryName(entry->d_name)) removeIfStale(folder, entry->d_name);
  }
}

}  // namespace

bool isTemporaryName(std::string_view name) {
  const std::size_t tail = kMarker.size() + kRandomLength;
  // A dot, a target name of at least one character, the marker and the random part.
  if (name.size() < 2 + tail || name.front() != '.') return false;
  const std::string_view marker = name.substr(name.size() - tail, kMarker.size());
  const std::string_view random = name.substr(name.size() - kRandomLength);
  return marker == kMarker &&
         std::all_of(random.begin(), random.end(), [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
}

void removeStaleTemporaries(int folder) {
  const FolderLock locked(folder);
  removeStaleWhileLocked(folder);
}

TemporaryFile::TemporaryFile(int folder, std::string_view target, mode_t mode) : folder_(folder), target_(target) {
  const FolderLock locked(folder_);
  removeStaleWhileLocked(folder_);
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts && !file_; ++attempt) {
    name_ = "." + target_ + std::string(kMarker) + randomSuffix();
    file_ = FileDescriptor(::openat(folder_, name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file_ && errno != EEXIST) throwSystemError(errno);
  }
  if (!file_) throwSystemError(EEXIST);
  // The umask may take the owner's own reading and writing away (0277 would make a private file
  // 0400): the owner keeps them, and nothing else the umask said changes.
  struct stat made {};
  if (::fstat(file_.get(), &made) != 0) throwSystemError(errno);
  if ((made.st_mode & 0600) != 0600 && ::fchmod(file_.get(), (made.st_mode & 07777) | 0600) != 0) throwSystemError(errno);
  // A file system without flock gives the temporary no lock; no clean-up can take one on it either.
  ::flock(file_.get(), LOCK_EX | LOCK_NB);
}

TemporaryFile::~TemporaryFile() {
  if (file_ && !renamed_) ::unlinkat(folder_, name_.c_str(), 0);
}

void TemporaryFile::renameOverTarget() {
  if (::renameat(folder_, name_.c_str(), folder_, target_.c_str()) != 0) throwSystemError(errno);
  renamed_ = true;
}

}  // namespace platform
