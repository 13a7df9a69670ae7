// A picture is read only when it is a regular file of bounded size and a PNG whose header and chunks
// are within bounds; anything else is refused with its reason before the decoder sees it, at once:
// a FIFO no one writes, a header that declares a huge canvas, a chunk that claims more bytes than the
// file has, image data that inflates past what the header declares, a damaged file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/OffscreenCanvas.h"
#include "platform/render/PictureFile.h"
#include "support/ScratchDirectory.h"

namespace {

std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8), static_cast<char>(value)};
}

// A PNG's signature, a header declaring `width` x `height`, then `rest`; the checksums are left zero,
// since the checks come before the decoder reads them.
std::string png(std::uint32_t width, std::uint32_t height, const std::string& rest) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" + bigEndian(width) + bigEndian(height) +
         std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0) + rest;
}

// An image data chunk holding `data` deflated; its checksum left zero, as above.
std::string idat(const std::string& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string deflated(size, '\0');
  compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
           static_cast<uLong>(data.size()));
  deflated.resize(size);
  return bigEndian(static_cast<std::uint32_t>(size)) + "IDAT" + deflated + bigEndian(0);
}

TEST(PictureFileTest, WhatIsNotABoundedPngIsRefusedWithItsReason) {
  render::initialiseSdl(false);
  const testing_support::ScratchDirectory scratch;
  const auto file = [&scratch](const std::string& name, const std::string& bytes) {
    std::ofstream(scratch.path() + "/" + name, std::ios::binary) << bytes;
    return scratch.path() + "/" + name;
  };
  const std::string fifo = scratch.path() + "/fifo.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string end = bigEndian(0) + "IEND" + bigEndian(0);
  struct Case {
    const char* what;
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {"no file", scratch.path() + "/none.png", "No such file or directory"},
      {"a folder", scratch.path(), "it is a folder"},
      {"a FIFO", fifo, "it is not a regular file"},
      {"a text", file("text.png", "not a picture at all, only words"), "it is not a PNG file"},
      {"a file larger than a picture may be", file("large.png", std::string(render::kLargestPictureFile + 1, 'x')),
       "it has 4194305 bytes, more than the 4194304 a picture may have"},
      {"a huge declared canvas", file("huge.png", png(30000, 20000, end)),
       "it declares 30000 x 20000 pixels, more than the 4096 a side and 16777216 in all that a picture may have"},
      {"a side of nothing", file("empty.png", png(0, 10, end)), "it declares 0 x 10 pixels, and a picture has at least one"},
      {"image data that inflates past its header", file("bomb.png", png(64, 64, idat(std::string(1024 * 1024, '\0')) + end)),
       "its image data inflates to more than the 16448 bytes its header declares"},
      {"a chunk that claims 50 MB", file("claims.png", png(16, 16, bigEndian(50'000'000) + "tEXt" + "short")),
       "its chunk tEXt claims 50000000 bytes, more than the file has left"},
      {"a file cut before its end", file("cut.png", png(16, 16, "")), "it is cut short before its end"},
      {"chunks the decoder refuses", file("broken.png", png(16, 16, bigEndian(4) + "IDAT" + "junk" + bigEndian(0) + end)), ""},
  };
  for (const Case& refused : cases) {
    std::string error;
    const render::SurfaceHandle surface = render::readPicture(refused.path, error);
    EXPECT_FALSE(surface) << refused.what;
    EXPECT_FALSE(error.empty()) << refused.what;
    EXPECT_NE(error.find(refused.reason), std::string::npos) << refused.what << ": " << error;
  }
}

TEST(PictureFileTest, APictureLargerThanTheRoomLeftIsRefusedBeforeItIsDecoded) {
  render::initialiseSdl(false);
  const std::string emblem = std::string(MODCATALOG_TEST_ASSETS) + "/splash/emblem.png";
  std::string error;
  ASSERT_TRUE(render::readPicture(emblem, error)) << error;
  const std::size_t needs = render::decodedBytes(*render::readPicture(emblem, error));
  EXPECT_TRUE(render::readPicture(emblem, error, needs));
  EXPECT_FALSE(render::readPicture(emblem, error, needs - 1));
  EXPECT_NE(error.find("the pictures kept at once would take more than the 134217728 bytes decoded they may"), std::string::npos)
      << error;
}

TEST(PictureFileTest, AShippedPictureIsReadWhole) {
  render::initialiseSdl(false);
  std::string error;
  const render::SurfaceHandle emblem = render::readPicture(std::string(MODCATALOG_TEST_ASSETS) + "/splash/emblem.png", error);
  ASSERT_TRUE(emblem) << error;
  EXPECT_GT(emblem->w, 0);
  EXPECT_TRUE(error.empty());
}

}  // namespace
