// The slow parts of a scene's first frame, its labels' texts and its pictures, as plain values, so
// that a worker draws and decodes them (drawFrameAhead) while the window is being made, without the
// scene or a renderer. The renderer takes them into its caches (Renderer::keepAhead); a label whose
// text or colour changes before that frame is drawn again, since its key no longer matches.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Elements.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/TextLayout.h"

namespace render {

struct TextDrawnAhead {
  // Where the text cache keeps it, and what it was drawn from.
  std::string slot;
  std::string key;
  std::string utf8;
  TextStyle style;
  engine::Color color;
  int width{0};
  int height{0};
  SurfaceHandle drawn;
};

struct PictureDecodedAhead {
  std::string key;
  // The file read, and its name as the error line shows it.
  std::string path;
  std::string shown;
  engine::PictureStyle style{engine::PictureStyle::Plain};
  SurfaceHandle decoded;
  std::string error;
};

struct FrameAhead {
  std::vector<TextDrawnAhead> texts;
  std::vector<PictureDecodedAhead> pictures;
};

// A picture's surface as the drawing uses it: as read, composed into a skin's figure, or one pixel a
// cell for pixel art; null, with the error line's text when there is one, when it cannot be drawn.
// Touches no renderer, so any thread may decode.
struct DecodedPicture {
  SurfaceHandle surface;
  std::string error;
};
// `room`: the bytes decoded (PictureFile.h) that the pictures already kept leave.
DecodedPicture decodePicture(const std::string& path, engine::PictureStyle style, const std::string& shown,
                             std::size_t room = kMostPictureBytes);

// Draws every text and decodes every picture of the list, the pictures within kMostPictureBytes in all.
void drawFrameAhead(FontLibrary& fonts, FrameAhead& frame);

}  // namespace render
