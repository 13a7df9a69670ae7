// Lays a label's text out as it will be drawn: split into paragraphs and wrapped lines within a
// width, each line cut into runs of one direction and one font, the runs in visual order (FriBiDi),
// right-to-left runs shaped by HarfBuzz through SDL_ttf with the script of their letters, and every
// run of a line on the line's one baseline.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Elements.h"
#include "platform/engine/LayoutDirection.h"
#include "platform/render/FontLibrary.h"

namespace render {

struct TextRun {
  std::string utf8;
  FontFace face;
  bool rightToLeft{false};
  const char* script{"Latn"};
  int width{0};
  // From the line's top to the top of the run's glyphs as its font draws them, which puts the run's
  // baseline on the line's whatever the font's ascent.
  int top{0};
};

struct TextLine {
  std::vector<TextRun> runs;  // left to right as drawn
  int width{0};
  bool rightToLeft{false};  // the direction of the paragraph the line belongs to
};

struct TextBlock {
  std::vector<TextLine> lines;
  // The style's own face's line spacing, whatever faces the runs use.
  int lineHeight{0};
  // From a line's top to the baseline that every run of the line stands on.
  int ascent{0};
  // Room above the first line and below the last for faces that reach past the lines' box.
  int margin{0};
  int width{0};
};

struct TextStyle {
  int pixelSize{28};
  bool bold{false};
  engine::TextAlignment alignment{engine::TextAlignment::Centre};
  // A paragraph reads in the direction of its first strong letter; one with none (a lone arrow, a
  // number) reads in the layout's, so that an arrow in a mirrored layout turns with it.
  engine::LayoutDirection direction{engine::LayoutDirection::LeftToRight};
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

TextBlock layOutText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style, int maxWidth);
// The code points of the text that no installed font can draw.
std::u32string missingGlyphs(FontLibrary& fonts, std::string_view utf8, bool bold);
// Where a line starts within the width. Start means the paragraph's own side (right for Arabic),
// LayoutStart the layout's `direction`; a centred label centres every line, in either direction.
int lineOffset(const TextBlock& block, const TextLine& line, engine::TextAlignment alignment, int width,
               engine::LayoutDirection direction = engine::LayoutDirection::LeftToRight);
// Draws the block into a new surface of the given width, its lines between two margins; null for an
// empty text. With a `shownHeight`, the height of the box it is centred on, a taller block is drawn
// only as far as a line beyond the box either way, centred as the whole would be: what a label
// costs is bounded by its box, not by its text.
SurfaceHandle renderText(FontLibrary& fonts, const TextBlock& block, const TextStyle& style, engine::Color color, int width,
                         int shownHeight = 0);
// Prepares a font for a run: its direction and script, which HarfBuzz shapes by.
void prepareFont(TTF_Font* font, const TextRun& run);

}  // namespace render
