// A shot is written whole or not at all: a full disk (here a file size limit, which stops a write
// half way as one would) fails with its reason and leaves nothing behind, a link at the target is
// replaced rather than followed, and a FIFO or a folder there is refused at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/OffscreenCanvas.h"
#include "platform/render/PictureFile.h"
#include "platform/render/ShotFile.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

class ShotFileTest : public ::testing::Test {
 protected:
  ShotFileTest() {
    render::initialiseSdl(false);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    // Noise, which no encoder packs into the few hundred bytes the full disk below leaves.
    std::uint32_t noise = 12345;
    for (int y = 0; y < 64; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
      for (int x = 0; x < 64; ++x) {
        noise = noise * 1664525U + 1013904223U;
        row[x] = noise | 0xFF000000U;
      }
    }
  }
  std::string at(const std::string& name) const { return scratch_.path() + "/" + name; }
  int entries() const { return static_cast<int>(std::distance(fs::directory_iterator(scratch_.path()), fs::directory_iterator())); }
  static std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testing_support::ScratchDirectory scratch_;
  render::SurfaceHandle surface_;
};

TEST_F(ShotFileTest, AShotIsAWholePictureThatReplacesAFileOrALink) {
  std::ofstream(at("old.png")) << "an older file";
  std::ofstream(at("kept.txt")) << "the link's target";
  fs::create_symlink(at("kept.txt"), at("link.png"));
  for (const char* name : {"new.png", "old.png", "link.png"}) {
    ASSERT_FALSE(render::writeShot(*surface_, at(name)).has_value()) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at(name)))) << name;
    std::string error;
    const render::SurfaceHandle read = render::readPicture(at(name), error);
    ASSERT_TRUE(read) << name << ": " << error;
    EXPECT_EQ(read->w, 64);
  }
  EXPECT_EQ(contents(at("kept.txt")), "the link's target") << "the link is replaced, not followed";
  EXPECT_EQ(entries(), 4) << "no temporary file is left";
}

TEST_F(ShotFileTest, AFullDiskFailsWithItsReasonAndLeavesNothing) {
  std::string error;
  {
    const testing_support::FileSizeLimit full(2000);
    const auto fault = render::writeShot(*surface_, at("shot.png"));
    ASSERT_TRUE(fault.has_value());
    error = *fault;
  }
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_NE(error.find(at("shot.png")), std::string::npos) << error;
  EXPECT_EQ(entries(), 0) << "neither a half picture nor its temporary";
}

TEST_F(ShotFileTest, AFifoOrAFolderAtTheTargetIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(at("fifo.png").c_str(), 0600), 0);
  fs::create_directory(at("folder.png"));
  for (const auto& [name, reason] : {std::pair{"fifo.png", "it is not a regular file"}, std::pair{"folder.png", "it is a folder"}}) {
    const auto fault = render::writeShot(*surface_, at(name));
    ASSERT_TRUE(fault.has_value()) << name;
    EXPECT_NE(fault->find(reason), std::string::npos) << *fault;
  }
  EXPECT_TRUE(fs::is_fifo(at("fifo.png")));
  EXPECT_EQ(entries(), 2);
}

}  // namespace
