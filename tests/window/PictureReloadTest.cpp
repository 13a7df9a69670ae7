// F5 in the window with scenes that name hostile pictures: image data that inflates to far more than
// its header declares, one large file under many spellings, a file outside the assets folder. Each
// fault is one error line at the frame that first draws it, the rest is drawn, and the window goes on.
#include <gtest/gtest.h>
#include <zlib.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"
#include "support/FileContents.h"
#include "support/ScratchDirectory.h"
#include "window/ReloadingWindow.h"

namespace {

namespace fs = std::filesystem;

std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(const std::string& kind, const std::string& data) {
  const std::string named = kind + data;
  const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(named.data()), static_cast<uInt>(named.size())));
  return bigEndian(static_cast<std::uint32_t>(data.size())) + named + bigEndian(crc);
}

// A 4096 x 4096 header over 64 MiB of deflated zeros, a tenth more than the header declares.
std::string inflatingPng() {
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  const std::string zeros(1 << 20, '\0');
  std::string deflated;
  std::vector<unsigned char> out(1 << 16);
  for (int mebibyte = 0; mebibyte < 72; ++mebibyte) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    const int flush = mebibyte == 71 ? Z_FINISH : Z_NO_FLUSH;
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      deflate(&stream, flush);
      deflated.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  const std::string header = bigEndian(4096) + bigEndian(4096) + std::string("\x08\x06\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", deflated) + chunk("IEND", "");
}

class PictureReloadTest : public testing_support::ReloadingWindow {
 protected:
  PictureReloadTest() {
    fs::copy(MODCATALOG_TEST_ASSETS, assets_, fs::copy_options::recursive);
    open(assets_);
  }

  testing_support::ScratchDirectory scratch_;
  const std::string assets_ = scratch_.path() + "/assets";
};

TEST_F(PictureReloadTest, F5WithHostilePicturesSaysEachAndTheWindowGoesOn) {
  std::ofstream(assets_ + "/inflating.png", std::ios::binary) << inflatingPng();
  {
    render::SurfaceHandle large(SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(large);
    ASSERT_EQ(IMG_SavePNG(large.get(), (assets_ + "/large.png").c_str()), 0) << IMG_GetError();
  }
  std::ofstream(scratch_.path() + "/outside.png") << "not read";
  std::vector<std::string> pictures{"inflating.png", "../outside.png"};
  // 16 MiB decoded each: read once, not once a spelling, or the ninth would be past the bound.
  for (int spelling = 0; spelling < 12; ++spelling) {
    std::string path;
    for (int step = 0; step < spelling; ++step) path += "./";
    pictures.push_back(path + "large.png");
  }
  std::string objects;
  for (std::size_t at = 0; at < pictures.size(); ++at) {
    objects += R"({"name": "hostile)" + std::to_string(at) + R"(", "size": [20, 20], "at": [)" +
               std::to_string(-250 + 30 * static_cast<int>(at)) + R"(, 300], "picture": {"asset": ")" + pictures[at] + "\"}}, ";
  }
  std::string main = testing_support::contentsOf(scenes_.file("main.json"));
  const std::string list = R"("objects": [)";
  main.insert(main.find(list) + list.size(), objects);
  std::ofstream(scenes_.file("main.json"), std::ios::trunc) << main;

  pressF5();
  ASSERT_EQ(errors_.size(), 2U) << (errors_.empty() ? "" : errors_.front());
  EXPECT_NE(errors_[0].find("inflating.png could not be loaded: its image data inflates to more than the 67112960 bytes "
                            "its header declares"),
            std::string::npos)
      << errors_[0];
  EXPECT_NE(errors_[1].find("../outside.png could not be loaded: it lies outside the assets folder"), std::string::npos) << errors_[1];
  host_->frame();
  EXPECT_EQ(errors_.size(), 2U) << "each said once";
  EXPECT_NE(host_->runtime().currentScene()->find("hostile0"), nullptr);
}

}  // namespace
