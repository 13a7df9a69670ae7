// A process killed while it writes a file leaves the earlier copy or the whole new one under the
// final name, never a part of one, and its temporary file is removed at the next start or before the
// next write to the folder; a live writer's temporary file is never taken from it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <thread>
#include <vector>

#include "platform/device/AtomicFile.h"
#include "platform/device/DeviceStorage.h"
#include "platform/device/FileDescriptor.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Device.h"
#include "platform/engine/Runtime.h"
#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The temporary files of unfinished writes beside the target.
std::vector<fs::path> temporariesOf(const fs::path& target) {
  std::vector<fs::path> found;
  const std::string prefix = "." + target.filename().string() + ".";
  for (const auto& entry : fs::directory_iterator(target.parent_path())) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

// Waits until the child's write has made its temporary file or the child has ended; whether the
// temporary file is there.
bool waitForTemporary(const fs::path& target, pid_t child) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int status = 0;
  while (temporariesOf(target).empty() && waitpid(child, &status, WNOHANG) == 0 &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::yield();
  }
  return !temporariesOf(target).empty();
}

// The app's start on the folder as its private storage.
void startTheAppOn(const fs::path& folder) {
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  const platform::DeviceStorage storage(runtime, {.assets = folder.string(), .privateStorage = folder.string()},
                                        platform::ReadTiming::NextFrame);
}

TEST(InterruptedWrite, AKilledWriterLeavesTheEarlierCopyOrTheWholeNewOneAndTheNextStartNothingElse) {
  testing_support::ScratchDirectory scratch;
  const fs::path target = fs::path(scratch.path()) / "pack.mcpack";
  const std::string earlier(1000, 'e');
  const std::vector<std::uint8_t> next(32 * 1024 * 1024, 'n');
  const auto writeEarlier = [&] { platform::writeFileAtomically(target.string(), bytesOf(earlier), platform::FileAccess::Private); };
  writeEarlier();
  enum class Moment { AtOnce, WhileTheTemporaryFileIsWritten, AfterItEnds };
  int killedMidWrite = 0;
  for (const Moment moment : {Moment::AtOnce, Moment::WhileTheTemporaryFileIsWritten, Moment::WhileTheTemporaryFileIsWritten,
                              Moment::WhileTheTemporaryFileIsWritten, Moment::AfterItEnds}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::writeFileAtomically(target.string(), next, platform::FileAccess::Private);
      _exit(0);
    }
    // The kill lands once the write has begun and before its rename: the temporary file is there.
    if (moment == Moment::WhileTheTemporaryFileIsWritten && waitForTemporary(target, child)) ++killedMidWrite;
    if (moment != Moment::AfterItEnds) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    startTheAppOn(target.parent_path());
    ASSERT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"pack.mcpack"}) << "only the copy is left";
    const std::string found = contentOf(target);
    if (found != earlier) {
      ASSERT_EQ(found.size(), next.size()) << "a part of the new copy under the final name";
      ASSERT_EQ(found.find_first_not_of('n'), std::string::npos);
      writeEarlier();
    } else {
      EXPECT_NE(moment, Moment::AfterItEnds) << "a finished write left the earlier copy";
    }
  }
  EXPECT_GE(killedMidWrite, 1) << "no kill landed while the new copy was being written";
}

TEST(InterruptedWrite, TheNextWriteToTheFolderRemovesOnlyTheDeadWritersTemporaryFiles) {
  testing_support::ScratchDirectory scratch;
  const fs::path folder = scratch.path();
  const auto plant = [&folder](const std::string& name) { std::ofstream(folder / name) << "left by a write"; };
  plant(".pack.mcpack.modcatalog-Dead01");
  plant(".skin.png.modcatalog-dead02");
  // Named like a temporary file but made by someone else's program, or of another kind.
  plant(".pack.mcpack.backup");
  plant(".pack.mcpack.modcatalog-short");
  plant("pack.mcpack.modcatalog-Nodot1");
  fs::create_directory(folder / ".album.modcatalog-Folder");
  ASSERT_EQ(::mkfifo((folder / ".pipe.modcatalog-Fifo01").c_str(), 0600), 0);
  fs::create_symlink(folder / ".pack.mcpack.backup", folder / ".link.modcatalog-Link01");
  // A live writer's: its lock is held.
  plant(".other.mcpack.modcatalog-Live01");
  const platform::FileDescriptor live(::open((folder / ".other.mcpack.modcatalog-Live01").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(::flock(live.get(), LOCK_EX), 0);

  platform::writeFileAtomically((folder / "other.png").string(), bytesOf("x"), platform::FileAccess::Shared);
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{".album.modcatalog-Folder", ".link.modcatalog-Link01",
                                                       ".other.mcpack.modcatalog-Live01", ".pack.mcpack.backup",
                                                       ".pack.mcpack.modcatalog-short", ".pipe.modcatalog-Fifo01",
                                                       "other.png", "pack.mcpack.modcatalog-Nodot1"}));
}

TEST(InterruptedWrite, ACleanUpWhileAnotherProcessWritesLeavesItsWriteWhole) {
  testing_support::ScratchDirectory scratch;
  const fs::path target = fs::path(scratch.path()) / "pack.mcpack";
  const std::vector<std::uint8_t> next(32 * 1024 * 1024, 'n');
  int cleanedMidWrite = 0;
  for (int round = 0; round < 3; ++round) {
    fs::remove(target);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        platform::writeFileAtomically(target.string(), next, platform::FileAccess::Private);
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    if (waitForTemporary(target, child)) {
      platform::removeStaleTemporaries(target.parent_path().string());
      ++cleanedMidWrite;
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer's temporary file was taken from it";
    EXPECT_EQ(fs::file_size(target), next.size());
  }
  EXPECT_GE(cleanedMidWrite, 1) << "no clean-up ran while the other process wrote";
}

}  // namespace
