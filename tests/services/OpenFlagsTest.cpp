// Every file and folder the storage opens is closed on exec, so that no program the app starts (the
// desktop's opener) inherits a temporary file, and with it the lock that tells a live write from a
// dead one; an asset is opened without waiting, so that no FIFO or device can stall the read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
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

// This process's open descriptors that lead into the folder, with the flags the kernel shows for
// each (octal, as in /proc/PID/fdinfo).
std::vector<std::pair<std::string, long>> openedIn(const fs::path& folder) {
  std::vector<std::pair<std::string, long>> found;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const fs::path leads = fs::read_symlink(entry.path(), error);
    if (error || !leads.string().starts_with(folder.string())) continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    for (std::string line; std::getline(info, line);) {
      if (line.starts_with("flags:")) found.emplace_back(leads.string(), std::stol(line.substr(6), nullptr, 8));
    }
  }
  return found;
}

TEST(OpenFlags, AWriteHoldsItsTemporaryFileAndFolderClosedOnExec) {
  const testing_support::ScratchDirectory scratch;
  const fs::path folder = fs::canonical(scratch.path());
  int pipe[2];
  ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
  platform::FileDescriptor readEnd(pipe[0]);
  platform::FileDescriptor writeEnd(pipe[1]);
  // Copying from a pipe, which the kernel cannot copy from, waits in the read for the test's bytes:
  // meanwhile the write's files stay open to be looked at.
  auto copy = std::async(std::launch::async, [&] {
    return platform::copyFileAtomically(readEnd.get(), (folder / "files" / "pack.mcpack").string(),
                                        platform::FileAccess::Private);
  });
  std::vector<std::pair<std::string, long>> opened;
  const auto holdsTheTemporaryFile = [&opened] {
    return std::any_of(opened.begin(), opened.end(),
                       [](const auto& each) { return each.first.find("/.pack.mcpack.") != std::string::npos; });
  };
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!holdsTheTemporaryFile() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::yield();
    opened = openedIn(folder / "files");
  }
  ASSERT_EQ(::write(writeEnd.get(), "pack", 4), 4);
  writeEnd.close();
  EXPECT_EQ(copy.get(), 4U);
  ASSERT_EQ(opened.size(), 2U) << "the folder and the temporary file";
  for (const auto& [path, flags] : opened) EXPECT_NE(flags & O_CLOEXEC, 0) << path;
}

TEST(OpenFlags, AnAssetOpenedToCopyIsClosedOnExecAndWasOpenedWithoutWaiting) {
  const testing_support::ScratchDirectory scratch;
  std::ofstream(fs::path(scratch.path()) / "pack.mcpack") << "pack";
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  platform::DeviceStorage storage(runtime, {.assets = scratch.path(), .privateStorage = scratch.path()},
                                  platform::ReadTiming::NextFrame);
  const platform::AssetRequest request = storage.openAsset(platform::pathJoin(scratch.path(), "pack.mcpack"));
  runtime.runFrame();
  ASSERT_TRUE(request.isDone());
  ASSERT_GE(request.openFile(), 0) << request.error();
  EXPECT_NE(::fcntl(request.openFile(), F_GETFD) & FD_CLOEXEC, 0);
  EXPECT_NE(::fcntl(request.openFile(), F_GETFL) & O_NONBLOCK, 0);
}

}  // namespace
