// A process killed while it writes a file leaves the earlier copy or the whole new one under the
// final name, never a part of one: the write goes to a temporary file that is renamed into place.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/services/AtomicFile.h"
#include "support/AppFixture.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(InterruptedWrite, AKilledWriterLeavesTheEarlierCopyOrTheWholeNewOne) {
  testing_support::ScratchDirectory scratch;
  const std::string target = (fs::path(scratch.path()) / "pack.mcpack").string();
  const std::string earlier(1000, 'e');
  const std::vector<std::uint8_t> next(32 * 1024 * 1024, 'n');
  platform::writeFileAtomically(target, {reinterpret_cast<const std::uint8_t*>(earlier.data()), earlier.size()});
  int earlierSeen = 0;
  int newSeen = 0;
  // Killed at different moments of the write: before it starts, in the middle, after it ends.
  for (const int microseconds : {0, 200, 1000, 3000, 8000, 20000, 60000, 200000}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::writeFileAtomically(target, next);
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string found = contentOf(target);
    if (found == earlier) {
      ++earlierSeen;
    } else {
      ASSERT_EQ(found.size(), next.size()) << "killed after " << microseconds << " us: a part of the new copy";
      ASSERT_EQ(found.find_first_not_of('n'), std::string::npos);
      ++newSeen;
      platform::writeFileAtomically(target, {reinterpret_cast<const std::uint8_t*>(earlier.data()), earlier.size()});
    }
  }
  EXPECT_EQ(earlierSeen + newSeen, 8);
}

}  // namespace
