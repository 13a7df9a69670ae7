// The device storage, gallery and file openers on this machine's file system: reads that complete
// on the next frame with the body or a clear error, requests released exactly once, whole-file
// writes and copies that never leave part of a file, private storage's modes, the gallery's album
// folders and the openers' checks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/AtomicFile.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/DeviceStorage.h"
#include "platform/device/FileDescriptor.h"
#include "platform/device/FileOpeners.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string contentOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class StorageTest : public ::testing::Test {
 protected:
  StorageTest() {
    fs::create_directories(assets());
    std::ofstream(assets() / "skin.png", std::ios::binary) << "\x89PNG\r\n\x1a\nrest of the image";
    runtime.addTraceSink([this](std::string_view channel, std::string_view details) {
      lines.push_back(std::string(channel) + " " + std::string(details));
    });
    runtime.log().addSink([this](engine::LogLevel level, std::string_view text) {
      lines.push_back(std::string(level == engine::LogLevel::Error ? "error " : "log ") + std::string(text));
    });
  }
  fs::path data() const { return scratch.path(); }
  fs::path assets() const { return data() / "assets"; }
  platform::StorageLocations locations() const {
    return {assets().string(), (data() / "files").string(), (data() / "Pictures").string(), data().string()};
  }
  // Runs frames until the request is done; the number of frames it took.
  int framesUntilDone(const platform::AssetRequest& request) {
    int frames = 0;
    while (!request.isDone() && frames < 10) {
      runtime.runFrame();
      ++frames;
    }
    return frames;
  }

  // The gallery's refusals are seen by the unprivileged identity, which must be able to enter it.
  testing_support::ScratchDirectory scratch{testing_support::Visitors::AlsoUnprivileged};
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  platform::DeviceStorage storage{runtime, locations(), platform::ReadTiming::NextFrame};
  std::vector<std::string> lines;
};

TEST(PathJoin, OneSeparatorBetweenAndTheDirectoryItselfForAnEmptyName) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/a/assets", "x.png", "/a/assets/x.png"}, {"/a/assets/", "x.png", "/a/assets/x.png"},
      {"/a/assets", "", "/a/assets"},           {"", "x.png", "x.png"},
  };
  for (const auto& [directory, name, joined] : cases) EXPECT_EQ(platform::pathJoin(directory, name), joined) << directory;
}

TEST_F(StorageTest, AReadIsDoneOnTheNextFrameWithTheWholeBody) {
  const platform::AssetRequest request = storage.requestAsset(platform::pathJoin(storage.assetsDirectory(), "skin.png"));
  EXPECT_FALSE(request.isDone()) << "never in the frame it was sent on";
  EXPECT_EQ(framesUntilDone(request), 1);
  EXPECT_FALSE(request.connectionError());
  EXPECT_EQ(std::string(request.body().begin(), request.body().end()), contentOf(assets() / "skin.png"));
}

TEST_F(StorageTest, AReadThatFailsSaysWhichPathAndWhyAndNothingButARegularFileIsRead) {
  ASSERT_EQ(::mkfifo((assets() / "pipe.png").c_str(), 0600), 0);
  // A FIFO that a writer holds open would give bytes and never an end.
  const platform::FileDescriptor writer(::open((assets() / "pipe.png").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(writer);
  ASSERT_EQ(::write(writer.get(), "PNG", 3), 3);
  const std::pair<std::string, const char*> cases[] = {
      {"missing.png", "No such file or directory"},
      {"", "Is a directory"},
      {"pipe.png", "Not a regular file"},
      {"/dev/null", "Not a regular file"},
  };
  for (const auto& [name, reason] : cases) {
    const std::string path = name.starts_with('/') ? name : platform::pathJoin(storage.assetsDirectory(), name);
    for (const bool whole : {true, false}) {
      SCOPED_TRACE(path + (whole ? ", the whole body" : ", opened to copy"));
      const platform::AssetRequest request = whole ? storage.requestAsset(path) : storage.openAsset(path);
      EXPECT_EQ(framesUntilDone(request), 1);
      EXPECT_TRUE(request.connectionError());
      EXPECT_FALSE(request.httpError());
      EXPECT_EQ(request.error(), "Cannot read " + path + ": " + reason);
      EXPECT_TRUE(request.body().empty());
      EXPECT_EQ(request.openFile(), -1);
    }
  }
}

TEST_F(StorageTest, AnOpenedAssetIsCopiedWholeAndTracedAsAWrite) {
  const platform::AssetRequest request = storage.openAsset((assets() / "skin.png").string());
  EXPECT_EQ(framesUntilDone(request), 1);
  ASSERT_FALSE(request.connectionError()) << request.error();
  EXPECT_TRUE(request.body().empty()) << "nothing of it is read into memory";
  const std::string copy = platform::pathJoin(storage.privateDirectory(), "skin copy.png");
  storage.copyAsset(request, copy);
  storage.copyAsset(request, copy);
  EXPECT_EQ(contentOf(copy), contentOf(assets() / "skin.png"));
  const std::string written = "file " + std::to_string(fs::file_size(copy)) + " files/skin copy.png";
  EXPECT_EQ(lines, (std::vector<std::string>{written, written})) << "the second copy starts from the start again";
}

TEST_F(StorageTest, PrivateStorageIsTheAppsOwnAndTheGalleryHasTheUmasksModes) {
  const mode_t earlier = ::umask(022);
  storage.writeAllBytes(platform::pathJoin(storage.privateDirectory(), "pack.mcpack"), bytesOf("pack"));
  platform::DeviceGallery gallery(runtime, [this] { return (data() / "Pictures").string(); });
  gallery.saveImage(bytesOf(contentOf(assets() / "skin.png")), "Skins Minecraft", "skin.png");
  ::umask(earlier);
  const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions(); };
  using fs::perms;
  EXPECT_EQ(modeOf(data() / "files"), perms::owner_all);
  EXPECT_EQ(modeOf(data() / "files" / "pack.mcpack"), perms::owner_read | perms::owner_write);
  const perms shared = perms::owner_read | perms::group_read | perms::others_read;
  EXPECT_EQ(modeOf(data() / "Pictures" / "Skins Minecraft"),
            perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
  EXPECT_EQ(modeOf(data() / "Pictures" / "Skins Minecraft" / "skin.png"), shared | perms::owner_write);
}

TEST_F(StorageTest, TheStartRemovesWhatKilledWritesLeftInPrivateStorage) {
  fs::create_directories(data() / "files");
  std::ofstream(data() / "files" / ".pack.mcpack.modcatalog-Dead01") << "half a copy";
  std::ofstream(data() / "files" / "pack.mcpack") << "the earlier copy";
  const platform::DeviceStorage next(runtime, locations(), platform::ReadTiming::NextFrame);
  EXPECT_EQ(std::distance(fs::directory_iterator(data() / "files"), fs::directory_iterator{}), 1);
  EXPECT_EQ(contentOf(data() / "files" / "pack.mcpack"), "the earlier copy");
}

TEST_F(StorageTest, ARequestIsReleasedExactlyOnceWhateverWayItGoes) {
  {
    platform::AssetRequest first = storage.requestAsset((assets() / "skin.png").string());
    platform::AssetRequest moved = std::move(first);
    EXPECT_EQ(storage.requestsInFlight(), 1);
    platform::AssetRequest other = storage.requestAsset((assets() / "skin.png").string());
    EXPECT_EQ(storage.requestsInFlight(), 2);
    other = std::move(moved);
    EXPECT_EQ(storage.requestsInFlight(), 1) << "the one replaced by the assignment is released";
    other.release();
    other.release();
    EXPECT_EQ(storage.requestsInFlight(), 0);
  }
  EXPECT_EQ(storage.requestsInFlight(), 0);
  // Released while the worker may still read: the read finishes into nothing.
  for (int i = 0; i < 20; ++i) (void)storage.requestAsset((assets() / "skin.png").string());
  EXPECT_EQ(storage.requestsInFlight(), 0);
}

TEST_F(StorageTest, AWholeFileWriteCreatesTheDirectoryReplacesTheFileAndIsTraced) {
  const std::string target = platform::pathJoin(storage.privateDirectory(), "pack.mcpack");
  storage.writeAllBytes(target, bytesOf("first"));
  storage.writeAllBytes(target, bytesOf("second copy"));
  EXPECT_EQ(contentOf(target), "second copy");
  EXPECT_EQ(lines, (std::vector<std::string>{"file 5 files/pack.mcpack", "file 11 files/pack.mcpack"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(data() / "files"), fs::directory_iterator{}), 1) << "no temporary file left";
}

TEST_F(StorageTest, AWriteThatFailsLeavesTheEarlierCopyWholeAndNoPartOfTheNewOne) {
  const std::string target = platform::pathJoin(storage.privateDirectory(), "pack.mcpack");
  storage.writeAllBytes(target, bytesOf("the earlier copy"));
  lines.clear();
  const std::vector<std::uint8_t> large(100'000, 'x');
  std::string message;
  try {
    const testing_support::FileSizeLimit full(4096);
    storage.writeAllBytes(target, large);
  } catch (const std::runtime_error& failure) {
    message = failure.what();
  }
  EXPECT_EQ(message, "Cannot write " + target + ": File too large");
  EXPECT_EQ(contentOf(target), "the earlier copy");
  EXPECT_EQ(std::distance(fs::directory_iterator(data() / "files"), fs::directory_iterator{}), 1) << "no temporary file left";
  EXPECT_TRUE(lines.empty()) << "a failed write is not traced as written";
}

TEST_F(StorageTest, ACopyFromAFileThatCannotBeReadOrIsEmptySaysSoAndKeepsTheEarlierCopy) {
  fs::create_symlink("/proc/self/mem", assets() / "unreadable.mcpack");
  std::ofstream(assets() / "empty.mcpack").flush();
  const std::string target = platform::pathJoin(storage.privateDirectory(), "pack.mcpack");
  const std::pair<const char*, std::string> cases[] = {
      {"unreadable.mcpack", "Cannot copy to " + target + ": the file copied from cannot be read: Input/output error"},
      {"empty.mcpack", "Cannot copy to " + target + ": the file copied from is empty"},
  };
  for (const auto& [asset, expected] : cases) {
    storage.writeAllBytes(target, bytesOf("the earlier copy"));
    lines.clear();
    const platform::AssetRequest request = storage.openAsset((assets() / asset).string());
    framesUntilDone(request);
    ASSERT_FALSE(request.connectionError()) << request.error();
    std::string message;
    try {
      storage.copyAsset(request, target);
    } catch (const std::runtime_error& failure) {
      message = failure.what();
    }
    EXPECT_EQ(message, expected) << asset;
    EXPECT_EQ(contentOf(target), "the earlier copy") << asset;
    EXPECT_TRUE(lines.empty()) << asset << ": " << lines.front();
  }
}

TEST_F(StorageTest, AWriteWhereNoDirectoryCanBeMadeThrowsNamingThePath) {
  std::ofstream(data() / "blocker") << "a file where a directory should be";
  const std::string target = (data() / "blocker" / "pack.mcpack").string();
  EXPECT_THROW(platform::writeFileAtomically(target, bytesOf("x"), platform::FileAccess::Private), std::runtime_error);
}

TEST_F(StorageTest, TheGalleryStoresPngImagesInTheirAlbumAndRefusesOtherBytes) {
  platform::DeviceGallery gallery(runtime, [this] { return (data() / "Pictures").string(); });
  std::vector<bool> outcomes;
  const auto record = [&outcomes](bool stored) { outcomes.push_back(stored); };
  const std::string png = contentOf(assets() / "skin.png");
  gallery.saveImage(bytesOf(png), "Skins Minecraft", "skin.png", record);
  gallery.saveImage(bytesOf(png + "2"), "Skins Minecraft", "skin.png", record);
  gallery.saveImage(bytesOf("GIF89a not a png"), "Skins Minecraft", "other.png", record);
  gallery.saveImage(bytesOf(png), "Skins Minecraft", "../escape.png", record);
  EXPECT_EQ(outcomes, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(contentOf(data() / "Pictures" / "Skins Minecraft" / "skin.png"), png + "2");
  EXPECT_FALSE(fs::exists(data() / "Pictures" / "Skins Minecraft" / "other.png"));
  EXPECT_FALSE(fs::exists(data() / "Pictures" / "escape.png"));
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[0], "gallery " + std::to_string(png.size()) + " Skins Minecraft/skin.png");
  EXPECT_EQ(lines[2], "error Gallery: Skins Minecraft/other.png is not a PNG image; nothing was saved");
}

TEST_F(StorageTest, AGalleryThatCannotBeWrittenIsAnErrorLineAndKeepsTheEarlierImage) {
  const std::string png = contentOf(assets() / "skin.png");
  const fs::path pictures = data() / "Pictures";
  const fs::path album = pictures / "Skins Minecraft";
  struct Case {
    const char* what;
    std::function<std::unique_ptr<testing_support::ClosedPath>()> arrange;
    fs::path named;
  };
  const Case cases[] = {
      {"a file where the pictures folder should be",
       [&] {
         std::ofstream(pictures) << "a file where the pictures folder should be";
         return nullptr;
       },
       pictures},
      {"a read-only album with an earlier image",
       [&] {
         fs::remove(pictures);
         fs::create_directories(album);
         std::ofstream(album / "skin.png", std::ios::binary) << "the earlier image";
         return std::make_unique<testing_support::ClosedPath>(
             album, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec,
             data());
       },
       album},
  };
  platform::DeviceGallery gallery(runtime, [&pictures] { return pictures.string(); });
  for (const auto& [what, arrange, named] : cases) {
    SCOPED_TRACE(what);
    lines.clear();
    bool stored = true;
    {
      const auto closed = arrange();
      gallery.saveImage(bytesOf(png), "Skins Minecraft", "skin.png", [&stored](bool outcome) { stored = outcome; });
    }
    EXPECT_FALSE(stored);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].rfind("error Gallery: Cannot write " + named.string(), 0), 0U) << lines[0];
  }
  EXPECT_EQ(contentOf(album / "skin.png"), "the earlier image");
  EXPECT_EQ(std::distance(fs::directory_iterator(album), fs::directory_iterator{}), 1) << "no temporary file left";
}

TEST_F(StorageTest, AFailedFirstSaveLeavesNoFolderItMadeAndAFailedLaterOneKeepsTheAlbum) {
  const std::string png = contentOf(assets() / "skin.png");
  platform::DeviceGallery gallery(runtime, [this] { return (data() / "Pictures").string(); });
  bool stored = true;
  {
    const testing_support::FileSizeLimit full(4);
    gallery.saveImage(bytesOf(png), "Skins Minecraft", "skin.png", [&stored](bool outcome) { stored = outcome; });
  }
  EXPECT_FALSE(stored);
  EXPECT_FALSE(fs::exists(data() / "Pictures")) << "the pictures folder and the album were made for this save";
  gallery.saveImage(bytesOf(png), "Skins Minecraft", "first.png");
  {
    const testing_support::FileSizeLimit full(4);
    gallery.saveImage(bytesOf(png), "Skins Minecraft", "skin.png", [&stored](bool outcome) { stored = outcome; });
    gallery.saveImage(bytesOf(png), "Empty Album", "skin.png", [&stored](bool outcome) { stored = outcome; });
  }
  EXPECT_EQ(contentOf(data() / "Pictures" / "Skins Minecraft" / "first.png"), png);
  EXPECT_EQ(std::distance(fs::directory_iterator(data() / "Pictures" / "Skins Minecraft"), fs::directory_iterator{}), 1);
  EXPECT_FALSE(fs::exists(data() / "Pictures" / "Empty Album"));
}

// An album that is a link to a folder no longer there is named as such, not as "Not a directory".
TEST_F(StorageTest, AnAlbumThatIsADanglingLinkIsNamedAsOne) {
  fs::create_directories(data() / "Pictures");
  fs::create_directory_symlink(data() / "gone", data() / "Pictures" / "Skins Minecraft");
  platform::DeviceGallery gallery(runtime, [this] { return (data() / "Pictures").string(); });
  bool stored = true;
  gallery.saveImage(bytesOf(contentOf(assets() / "skin.png")), "Skins Minecraft", "skin.png",
                    [&stored](bool outcome) { stored = outcome; });
  EXPECT_FALSE(stored);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find("Skins Minecraft is a link to nothing, where a folder should be"), std::string::npos) << lines[0];
  EXPECT_FALSE(fs::exists(data() / "gone")) << "nothing is made where the link points";
}

TEST_F(StorageTest, WithoutAPicturesFolderASaveIsAnErrorLineAndWritesNothing) {
  platform::DeviceGallery gallery(runtime, [] { return platform::desktopPicturesFolder("", ""); });
  bool stored = true;
  gallery.saveImage(bytesOf(contentOf(assets() / "skin.png")), "Skins Minecraft", "skin.png",
                    [&stored](bool outcome) { stored = outcome; });
  EXPECT_FALSE(stored);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "error Gallery: there is no pictures folder without a home folder (HOME, an absolute path); nothing was saved"}));
}

TEST_F(StorageTest, TheOpenersCheckTheFileFirstAndHandItOnAsOneArgument) {
  const std::string present = platform::pathJoin(storage.privateDirectory(), "pack.mcpack");
  storage.writeAllBytes(present, bytesOf("pack"));
  const std::string missing = platform::pathJoin(storage.privateDirectory(), "gone.mcpack");
  lines.clear();
  platform::TracedFileOpener traced(runtime, [this](const std::string& path) { return storage.shown(path); });
  traced.open(present);
  traced.open(missing);
  traced.open("");
  platform::DesktopFileOpener noOpener(runtime, "modcatalog-no-such-opener");
  noOpener.open(present);
  platform::DesktopFileOpener opener(runtime, "true");
  opener.open(present + "; touch " + (data() / "injected").string());
  opener.open(present);
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[0], "open files/pack.mcpack");
  EXPECT_EQ(lines[1], "error File does not exist at path or permission denied: " + missing);
  EXPECT_EQ(lines[2], "error File does not exist at path or permission denied: ");
  EXPECT_EQ(lines[3].rfind("error The file could not be handed on", 0), 0U) << lines[3];
  EXPECT_EQ(lines[4].rfind("error File does not exist at path or permission denied: ", 0), 0U)
      << "a path with a command in it is just a missing file";
  EXPECT_FALSE(fs::exists(data() / "injected"));
}

}  // namespace
