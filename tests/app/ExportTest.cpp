// Handing the chosen mod to the game: the copy in private storage and the opener, by the choice at
// the press; what an asset that cannot be read (missing, closed, a folder, a FIFO), a failed write and
// a discarded task leave behind.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include "catalog/ModConfig.h"
#include "install/down.h"
#include "skins/SelectMod.h"
#include "support/FileSizeLimit.h"
#include "support/MainScene.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MainSceneTest;

// Trace lines without their time.
std::vector<std::string> untimed(const std::vector<std::string>& lines) {
  std::vector<std::string> stripped;
  for (const auto& line : lines) stripped.push_back(line.substr(line.find(' ') + 1));
  return stripped;
}

std::string contentOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ExportTest : public MainSceneTest {
 protected:
  down& exporter() { return *app().scene().findScript<down>(); }
  fs::path copyOf(std::string_view name) { return fs::path(app().services().storage().privateDirectory()) / name; }
  void exportChosen() {
    exporter().OpenFile1();
    app().frames(2);
  }
};

TEST_F(ExportTest, TheChosenModIsCopiedAndHandedOnAndNoOtherChoiceDoesAnything) {
  const std::pair<int, std::string_view> choices[] = {
      {1, ModConfig::FileName1}, {2, ModConfig::FileName2}, {3, ModConfig::FileName3}, {0, {}}, {4, {}}, {-1, {}}};
  start();
  for (const auto& [mod, file] : choices) {
    state::SelectMod::MOD = mod;
    app().clearTrace();
    exportChosen();
    if (file.empty()) {
      EXPECT_TRUE(app().trace().empty()) << "mod " << mod << " starts nothing and logs nothing";
      continue;
    }
    const std::string shown = "files/" + std::string(file);
    const auto bytes = fs::file_size(copyOf(file));
    EXPECT_EQ(untimed(app().trace()), (std::vector<std::string>{"file " + std::to_string(bytes) + " " + shown, "open " + shown}))
        << "mod " << mod;
    EXPECT_EQ(contentOf(copyOf(file)), contentOf(fs::path(MODCATALOG_TEST_ASSETS) / file));
  }
}

TEST_F(ExportTest, ExportingAgainReplacesTheCopyByteForByteAndOpensItAgain) {
  start();
  state::SelectMod::MOD = 2;
  exportChosen();
  std::ofstream(copyOf(ModConfig::FileName2), std::ios::binary) << "tampered";
  exportChosen();
  EXPECT_EQ(contentOf(copyOf(ModConfig::FileName2)), contentOf(fs::path(MODCATALOG_TEST_ASSETS) / ModConfig::FileName2));
  EXPECT_EQ(app().linesWith(" open ").size(), 2U);
}

TEST_F(ExportTest, AnAssetThatCannotBeReadIsOneLogLineWithNoCopyAndNoOpener) {
  const testing_support::ScratchDirectory scratch(testing_support::Visitors::AlsoUnprivileged);
  const fs::path assets = fs::path(scratch.path()) / "assets";
  const fs::path asset = assets / ModConfig::FileName1;
  struct Case {
    const char* what;
    std::function<std::unique_ptr<testing_support::ClosedPath>()> arrange;
    const char* reason;
  };
  const Case cases[] = {
      {"no assets folder", [] { return nullptr; }, "No such file or directory"},
      {"a file that may not be read",
       [&] {
         fs::create_directories(assets);
         std::ofstream(asset, std::ios::binary) << "a package";
         return std::make_unique<testing_support::ClosedPath>(asset, fs::perms::owner_write, scratch.path());
       },
       "Permission denied"},
      {"a folder under the package's name",
       [&] {
         fs::remove(asset);
         fs::create_directories(asset);
         return nullptr;
       },
       "Is a directory"},
      {"a FIFO under the package's name, with no writer",
       [&] {
         fs::remove(asset);
         if (::mkfifo(asset.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO at " + asset.string());
         return nullptr;
       },
       "Not a regular file"},
  };
  for (const auto& [what, arrange, reason] : cases) {
    SCOPED_TRACE(what);
    start({.storage = {.assets = assets.string()}});
    state::SelectMod::MOD = 1;
    app().clearTrace();
    {
      const auto closed = arrange();
      exportChosen();
    }
    EXPECT_EQ(untimed(app().trace()), (std::vector<std::string>{"log Cannot read " + asset.string() + ": " + reason}));
    EXPECT_FALSE(fs::exists(copyOf(ModConfig::FileName1)));
    EXPECT_EQ(app().services().storage().requestsInFlight(), 0);
  }
}

TEST_F(ExportTest, AWriteThatFailsKeepsTheEarlierCopyEndsTheTaskAsOneErrorLineAndOpensNothing) {
  // The unprivileged identity reads the package and writes its copy: both lie in a folder it may enter.
  const testing_support::ScratchDirectory scratch(testing_support::Visitors::AlsoUnprivileged);
  const fs::path root = scratch.path();
  fs::create_directories(root / "assets");
  fs::copy_file(fs::path(MODCATALOG_TEST_ASSETS) / ModConfig::FileName3, root / "assets" / ModConfig::FileName3);
  testing_support::openToOthers(root / "assets" / ModConfig::FileName3, root, fs::perms::others_read);
  start({.storage = {.assets = (root / "assets").string(),
                     .privateStorage = (root / "files").string(),
                     .pictures = (root / "Pictures").string(),
                     .dataRoot = root.string()}});
  state::SelectMod::MOD = 3;
  exportChosen();
  const fs::path files = copyOf(ModConfig::FileName3).parent_path();
  struct Case {
    const char* what;
    std::function<std::shared_ptr<void>()> arrange;
    const char* reason;
  };
  const Case cases[] = {
      {"a file-size limit", [] { return std::make_shared<testing_support::FileSizeLimit>(16); }, "File too large"},
      {"a read-only folder",
       [&] {
         return std::make_shared<testing_support::ClosedPath>(files, fs::perms::owner_read | fs::perms::owner_exec |
                                                                         fs::perms::others_read | fs::perms::others_exec,
                                                              root);
       },
       "Permission denied"},
  };
  for (const auto& [what, arrange, reason] : cases) {
    SCOPED_TRACE(what);
    std::ofstream(copyOf(ModConfig::FileName3), std::ios::binary) << "earlier copy";
    app().clearTrace();
    {
      const auto failing = arrange();
      exportChosen();
    }
    EXPECT_EQ(contentOf(copyOf(ModConfig::FileName3)), "earlier copy");
    const auto errors = app().traceOf("error");
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find(" error Exporting " + std::string(ModConfig::ModName3EN) + " failed: Cannot write"), std::string::npos)
        << errors[0] << ": said as what the person did";
    EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
    EXPECT_TRUE(app().linesWith(" open ").empty());
    EXPECT_EQ(app().services().storage().requestsInFlight(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(files), fs::directory_iterator{}), 1) << "no temporary file left";
  }
}

TEST_F(ExportTest, ATaskDiscardedWhileItWaitsReleasesItsRequestAndWritesNothing) {
  start();
  state::SelectMod::MOD = 1;
  exporter().OpenFile1();
  EXPECT_EQ(app().services().storage().requestsInFlight(), 1);
  app().runtime().loadSceneNow(2);
  EXPECT_EQ(app().services().storage().requestsInFlight(), 0);
  app().frames(3);
  EXPECT_FALSE(fs::exists(copyOf(ModConfig::FileName1)));
}

}  // namespace
