// The desktop openers watch how xdg-open ends without the frame ever waiting for it: a fake
// xdg-open on PATH that exits 1, or is killed, becomes an error line with how it ended at the next
// frame, one that exits 0 says nothing, and no ended opener is left a zombie.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/FileOpeners.h"
#include "platform/simulated/SimulatedAndroid.h"
#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

// Puts a folder first on PATH for the test's lifetime.
class PathFirst {
 public:
  explicit PathFirst(const fs::path& folder) : saved_(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
    ::setenv("PATH", (folder.string() + ":" + saved_).c_str(), 1);
  }
  PathFirst(const PathFirst&) = delete;
  PathFirst& operator=(const PathFirst&) = delete;
  ~PathFirst() { ::setenv("PATH", saved_.c_str(), 1); }

 private:
  std::string saved_;
};

// Blocks until a child of the test has ended, leaving it for the launcher to reap.
void waitForAnOpenerToEnd() {
  siginfo_t info{};
  ASSERT_EQ(::waitid(P_ALL, 0, &info, WEXITED | WNOWAIT), 0) << std::strerror(errno);
}

bool anOpenerHasEnded() {
  siginfo_t info{};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

// No child at all: every one that ended was reaped.
bool noChildLeft() {
  siginfo_t info{};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
}

class OpenerEndTest : public ::testing::Test {
 protected:
  OpenerEndTest() {
    fs::create_directories(bin());
    std::ofstream(file()) << "pack";
    runtime.log().addSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  fs::path root() const { return scratch.path(); }
  fs::path bin() const { return root() / "bin"; }
  std::string file() const { return (root() / "pack.mcpack").string(); }
  void fakeOpener(const std::string& body) {
    const fs::path script = bin() / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(script, fs::perms::owner_all);
  }

  testing_support::ScratchDirectory scratch;
  PathFirst path{bin()};
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  std::vector<std::string> errors;
};

TEST_F(OpenerEndTest, AFailedEndIsAnErrorLineAtTheNextFrame) {
  struct EndCase {
    const char* body;
    bool address;
    std::string error;
  };
  const std::vector<EndCase> cases{
      {"exit 0", false, ""},
      {"exit 1", false, "The file could not be opened: xdg-open exited with status 1; it stays at " + file()},
      {"exit 4", true, "The address https://example.org/p could not be opened: xdg-open exited with status 4"},
      {"kill -KILL $$", false, "The file could not be opened: xdg-open was ended by signal 9; it stays at " + file()},
  };
  for (const auto& endCase : cases) {
    fakeOpener(endCase.body);
    errors.clear();
    platform::DesktopFileOpener files(runtime);
    platform::DesktopAddressOpener addresses(runtime, "org.example.modcatalog");
    if (endCase.address) {
      addresses.openAddress("https://example.org/p");
    } else {
      files.open(file());
    }
    waitForAnOpenerToEnd();
    EXPECT_TRUE(errors.empty()) << endCase.body << ": told before a frame";
    runtime.runFrame();
    EXPECT_EQ(errors, endCase.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{endCase.error})
        << endCase.body;
    EXPECT_TRUE(noChildLeft()) << endCase.body;
    EXPECT_EQ(files.launcher().running(), 0U) << endCase.body;
  }
}

TEST_F(OpenerEndTest, TheFrameGoesOnWhileTheOpenerRuns) {
  const fs::path release = root() / "release";
  ASSERT_EQ(::mkfifo(release.c_str(), 0600), 0);
  fakeOpener("read line < '" + release.string() + "'\nexit 1");
  platform::DesktopFileOpener opener(runtime);
  opener.open(file());
  for (int frame = 0; frame < 3; ++frame) {
    runtime.runFrame();
    clock.advanceFrame();
  }
  EXPECT_FALSE(anOpenerHasEnded());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(opener.launcher().running(), 1U);
  EXPECT_EQ(runtime.nextTimedWake(), clock.deadlineAfter(0.25)) << "a sleeping window wakes to ask again";
  std::ofstream(release) << "go\n";
  waitForAnOpenerToEnd();
  runtime.runFrame();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].rfind("The file could not be opened: xdg-open exited with status 1", 0), 0U) << errors[0];
  EXPECT_TRUE(noChildLeft());
  EXPECT_EQ(runtime.nextTimedWake(), -1);
}

}  // namespace
