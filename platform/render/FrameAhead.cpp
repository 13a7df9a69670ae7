#include "platform/render/FrameAhead.h"

#include <algorithm>

#include "platform/render/PictureFile.h"
#include "platform/render/PixelArt.h"
#include "platform/render/SkinFigure.h"

namespace render {

DecodedPicture decodePicture(const std::string& path, engine::PictureStyle style, const std::string& shown,
                             std::size_t room) {
  std::string error;
  SurfaceHandle surface = readPicture(path, error, room);
  if (!surface) return {nullptr, "The picture " + shown + " could not be loaded: " + error};
  if (style == engine::PictureStyle::SkinFigure) {
    surface = composeSkinFigure(surface.get(), error);
    if (!surface) return {nullptr, "The skin " + shown + " cannot be drawn as a figure: " + error};
  } else if (style == engine::PictureStyle::PixelArt) {
    surface = onePixelPerCell(surface.get(), pixelArtCell(surface.get()));
  }
  return {std::move(surface), {}};
}

void drawFrameAhead(FontLibrary& fonts, FrameAhead& frame) {
  for (TextDrawnAhead& text : frame.texts) {
    text.drawn = renderText(fonts, layOutText(fonts, text.utf8, text.style, text.width), text.style, text.color, text.width,
                            text.height);
  }
  std::size_t kept = 0;
  for (PictureDecodedAhead& picture : frame.pictures) {
    if (picture.path.empty()) continue;
    DecodedPicture decoded = decodePicture(picture.path, picture.style, picture.shown,
                                           kMostPictureBytes - std::min(kept, kMostPictureBytes));
    if (decoded.surface) kept += decodedBytes(*decoded.surface);
    picture.decoded = std::move(decoded.surface);
    picture.error = std::move(decoded.error);
  }
}

}  // namespace render
