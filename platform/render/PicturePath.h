// The file a scene's picture names. A scene may be anyone's, so a picture lies inside the assets
// folder once its links are followed, as a template file lies in its scene's folder; and the one
// file under many spellings ("a.png", "./a.png") is one picture, read and kept once.
#pragma once

#include <string>

namespace render {

struct PictureFileName {
  // The file as the system names it, with its links followed; empty when there is none.
  std::string file;
  // Why there is none, as the end of an error line.
  std::string error;
};

PictureFileName pictureFileIn(const std::string& assetsDir, const std::string& assetPath);

}  // namespace render
