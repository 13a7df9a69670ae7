#include "platform/render/PicturePath.h"

#include <algorithm>
#include <filesystem>

namespace render {

PictureFileName pictureFileIn(const std::string& assetsDir, const std::string& assetPath) {
  namespace fs = std::filesystem;
  const fs::path written(assetPath);
  if (written.is_absolute()) return {{}, "it is named by an absolute path, not one inside the assets folder"};
  std::error_code failed;
  const fs::path base = fs::weakly_canonical(assetsDir.empty() ? "." : assetsDir, failed);
  const fs::path target = failed ? fs::path() : fs::weakly_canonical(base / written, failed);
  // A loop of links or a path longer than the system takes is not a place at all, inside or out.
  if (failed) return {{}, "it cannot be found: " + failed.message()};
  const auto [end, unused] = std::ranges::mismatch(base, target);
  if (end != base.end()) return {{}, "it lies outside the assets folder"};
  return {target.string(), {}};
}

}  // namespace render
