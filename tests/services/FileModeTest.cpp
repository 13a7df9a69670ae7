// A whole-file write gives its file and the folders it makes the app's own modes for private storage
// (0600, 0700) and the umask's for shared files, and leaves the process's umask alone while it does:
// files that other threads make meanwhile keep the umask's protection.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <tuple>

#include "platform/device/AtomicFile.h"
#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& path) {
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) throw std::runtime_error("cannot stat " + path.string());
  return found.st_mode & 07777;
}

const std::uint8_t kByte = 'x';

// Under any umask: the usual one, which lets others read; a strict one, which would take the
// owner's own writing away (0277); and none.
TEST(FileMode, PrivateFilesAndFoldersAreTheAppsOwnAndSharedOnesFollowTheUmask) {
  for (const mode_t umask : {mode_t{022}, mode_t{0277}, mode_t{0}}) {
    const std::tuple<const char*, platform::FileAccess, mode_t, mode_t> cases[] = {
        {"private", platform::FileAccess::Private, 0700, 0600},
        {"shared", platform::FileAccess::Shared, (0777 & ~umask) | 0700, (0666 & ~umask) | 0600},
    };
    for (const auto& [what, access, folderMode, fileMode] : cases) {
      const testing_support::ScratchDirectory scratch;
      const mode_t earlier = ::umask(umask);
      const fs::path made = fs::path(scratch.path()) / "made";
      const fs::path target = made / "inner" / "pack.mcpack";
      const std::string under = std::string(what) + " under umask 0" + std::to_string(umask >> 6) +
                                std::to_string((umask >> 3) & 7) + std::to_string(umask & 7);
      EXPECT_NO_THROW(platform::writeFileAtomically(target.string(), {&kByte, 1}, access)) << under;
      EXPECT_NO_THROW(platform::writeFileAtomically(target.string(), {&kByte, 1}, access)) << under;
      EXPECT_EQ(modeOf(made), folderMode) << under;
      EXPECT_EQ(modeOf(made / "inner"), folderMode) << under;
      EXPECT_EQ(modeOf(target), fileMode) << under << ", also when it replaces an earlier file";
      EXPECT_EQ(modeOf(scratch.path()), 0700) << under << ": a folder that was there keeps its mode";
      ::umask(earlier);
    }
  }
}

TEST(FileMode, FilesOtherThreadsMakeDuringWritesKeepTheUmasksProtection) {
  const mode_t protective = 022;
  const mode_t earlier = ::umask(protective);
  const testing_support::ScratchDirectory scratch;
  std::atomic<bool> writing{true};
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) {
      platform::writeFileAtomically((fs::path(scratch.path()) / "pack.mcpack").string(), {&kByte, 1},
                                    platform::FileAccess::Shared);
    }
    writing = false;
  });
  const std::string other = (fs::path(scratch.path()) / "other").string();
  int made = 0;
  int unprotected = 0;
  while (writing) {
    const int descriptor = ::open(other.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0) continue;
    struct stat found {};
    ::fstat(descriptor, &found);
    ::close(descriptor);
    ::unlink(other.c_str());
    ++made;
    if ((found.st_mode & 0777) != (0666 & ~protective)) ++unprotected;
  }
  writer.join();
  ::umask(earlier);
  EXPECT_GT(made, 0);
  EXPECT_EQ(unprotected, 0) << "of " << made << " files made while the writes ran";
}

}  // namespace
