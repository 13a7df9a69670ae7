#include "platform/render/FrameAhead.h"

#include "platform/render/PictureFile.h"
#include "platform/render/PixelArt.h"
#include "platform/render/SkinFigure.h"

namespace render {

DecodedPicture decodePicture(const std::string& path, engine::PictureStyle style) {
  std::string error;
  SurfaceHandle surface = readPicture(path, error);
  if (!surface) return {nullptr, "The picture " + path + " could not be loaded: " + error};
  if (style == engine::PictureStyle::SkinFigure) {
    surface = composeSkinFigure(surface.get(), error);
    if (!surface) return {nullptr, "The skin " + path + " cannot be drawn as a figure: " + error};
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
  for (PictureDecodedAhead& picture : frame.pictures) {
    DecodedPicture decoded = decodePicture(picture.path, picture.style);
    picture.decoded = std::move(decoded.surface);
    picture.error = std::move(decoded.error);
  }
}

}  // namespace render
