// Feeds arbitrary bytes to the picture reader as the bytes of a picture file, and checks that it
// either decodes a picture within the bounds it promises or refuses with a reason: never a crash, a
// hang in the decoder, or a surface larger than a picture may be.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzFailure.h"
#include "platform/render/PictureFile.h"

namespace {

// The reader takes a path: one file of this process, in the temporary folder, rewritten each time.
const std::string& picturePath() {
  static const std::string path = [] {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr ? folder : "/tmp") + "/modcatalog-fuzz-picture-" + std::to_string(getpid()) + ".png";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(picturePath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string error;
  const render::SurfaceHandle picture = render::readPicture(picturePath(), error);
  if (picture) {
    if (!error.empty()) fuzzing::fail("picture", "a decoded picture came with an error", error);
    if (picture->w <= 0 || picture->h <= 0 || static_cast<std::uint32_t>(picture->w) > render::kLargestPictureSide ||
        static_cast<std::uint32_t>(picture->h) > render::kLargestPictureSide) {
      fuzzing::fail("picture", "a decoded picture larger than a picture may be",
                    std::to_string(picture->w) + " x " + std::to_string(picture->h));
    }
  } else if (error.empty()) {
    fuzzing::fail("picture", "a refused picture without a reason");
  }
  return 0;
}
