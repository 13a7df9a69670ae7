#include "platform/render/TextLayout.h"

#include <fribidi.h>

#include <algorithm>

namespace render {
namespace {

bool isArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}
bool isCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x052F; }

struct Paragraph {
  std::u32string text;
  std::vector<FriBidiLevel> levels;
  bool rightToLeft{false};
};

Paragraph analyse(std::u32string text, engine::LayoutDirection layout) {
  Paragraph paragraph{std::move(text), {}, false};
  const auto length = static_cast<FriBidiStrIndex>(paragraph.text.size());
  paragraph.levels.assign(paragraph.text.size(), 0);
  if (length == 0) return paragraph;
  std::vector<FriBidiChar> chars(paragraph.text.begin(), paragraph.text.end());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
  FriBidiParType direction = layout == engine::LayoutDirection::RightToLeft ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, paragraph.levels.data()) == 0) {
    std::fill(paragraph.levels.begin(), paragraph.levels.end(), FriBidiLevel{0});
    return paragraph;
  }
  paragraph.rightToLeft = FRIBIDI_IS_RTL(direction);
  return paragraph;
}

int measure(FontLibrary& fonts, TextRun& run, int pixelSize) {
  TTF_Font* font = fonts.open(run.face, pixelSize);
  if (font == nullptr) return 0;
  prepareFont(font, run);
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(font, run.utf8.c_str(), &width, &height);
  return width;
}

// One line of the paragraph, [begin, end) of its text, in runs of one level and one font.
TextLine layOutLine(FontLibrary& fonts, const Paragraph& paragraph, std::size_t begin, std::size_t end, const TextStyle& style) {
  struct LogicalRun {
    std::u32string text;
    FriBidiLevel level;
    FontFace face;
  };
  std::vector<LogicalRun> logical;
  for (std::size_t i = begin; i < end; ++i) {
    const char32_t c = paragraph.text[i];
    const FriBidiLevel level = paragraph.levels[i];
    if (!logical.empty() && logical.back().level == level && fonts.covers(logical.back().face, c)) {
      logical.back().text += c;
      continue;
    }
    logical.push_back({std::u32string(1, c), level, fonts.faceFor(c, style.bold)});
  }
  // Rule L2 of the bidirectional algorithm, on whole runs: from the highest level down to the
  // lowest odd one, reverse every stretch of runs at that level or above.
  int highest = 0;
  int lowestOdd = 1000;
  for (const auto& run : logical) {
    highest = std::max(highest, static_cast<int>(run.level));
    if (run.level % 2 == 1) lowestOdd = std::min(lowestOdd, static_cast<int>(run.level));
  }
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (std::size_t i = 0; i < logical.size();) {
      if (logical[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < logical.size() && logical[j].level >= level) ++j;
      std::reverse(logical.begin() + static_cast<std::ptrdiff_t>(i), logical.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  TextLine line;
  line.rightToLeft = paragraph.rightToLeft;
  for (const auto& run : logical) {
    TextRun drawn;
    drawn.utf8 = encodeUtf8(run.text);
    drawn.face = run.face;
    drawn.rightToLeft = run.level % 2 == 1;
    if (std::any_of(run.text.begin(), run.text.end(), isArabic)) {
      drawn.script = "Arab";
    } else if (std::any_of(run.text.begin(), run.text.end(), isCyrillic)) {
      drawn.script = "Cyrl";
    }
    drawn.width = measure(fonts, drawn, style.pixelSize);
    line.width += drawn.width;
    line.runs.push_back(std::move(drawn));
  }
  return line;
}

// Every run of the block on one baseline per line. The line's box is the style's own face's (Noto
// Sans): its ascent and descent hold Latin, Cyrillic and the letters and marks of Arabic as its
// Arabic sibling draws them, whose own metrics leave room for stacked marks that the app's texts
// never have and would make an Arabic paragraph half as tall again. A face that reaches past the
// box gets a margin above the first line and below the last, so that nothing of it is cut off.
void placeOnBaselines(FontLibrary& fonts, TextBlock& block, const TextStyle& style) {
  TTF_Font* own = fonts.open(fonts.faceFor(U'A', style.bold), style.pixelSize);
  if (own == nullptr) return;
  block.ascent = TTF_FontAscent(own);
  block.lineHeight = TTF_FontLineSkip(own);
  const int descent = block.lineHeight - block.ascent;
  for (auto& line : block.lines) {
    for (auto& run : line.runs) {
      TTF_Font* font = run.face.file.empty() ? nullptr : fonts.open(run.face, style.pixelSize);
      if (font == nullptr) continue;
      run.top = block.ascent - TTF_FontAscent(font);
      block.margin = std::max({block.margin, -run.top, TTF_FontHeight(font) + run.top - block.ascent - descent});
    }
  }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
      codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    decoded += codepoint;
    i += static_cast<std::size_t>(length);
  }
  return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (char32_t c : text) {
    if (c < 0x80) {
      encoded += static_cast<char>(c);
    } else if (c < 0x800) {
      encoded += static_cast<char>(0xC0 | (c >> 6));
      encoded += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      encoded += static_cast<char>(0xE0 | (c >> 12));
      encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      encoded += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      encoded += static_cast<char>(0xF0 | (c >> 18));
      encoded += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      encoded += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return encoded;
}

void prepareFont(TTF_Font* font, const TextRun& run) {
  TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, run.script);
}

TextBlock layOutText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style, int maxWidth) {
  TextBlock block;
  const std::u32string text = decodeUtf8(utf8);
  std::size_t paragraphStart = 0;
  while (paragraphStart <= text.size()) {
    const std::size_t paragraphEnd = std::min(text.find(U'\n', paragraphStart), text.size());
    const Paragraph paragraph = analyse(text.substr(paragraphStart, paragraphEnd - paragraphStart), style.direction);
    // Greedy wrapping at spaces: a line takes words while it fits; a word wider than the line
    // stands on a line of its own.
    std::size_t lineStart = 0;
    while (lineStart < paragraph.text.size()) {
      std::size_t lineEnd = paragraph.text.find(U' ', lineStart);
      lineEnd = lineEnd == std::u32string::npos ? paragraph.text.size() : lineEnd;
      TextLine line = layOutLine(fonts, paragraph, lineStart, lineEnd, style);
      while (lineEnd < paragraph.text.size()) {
        std::size_t next = paragraph.text.find(U' ', lineEnd + 1);
        next = next == std::u32string::npos ? paragraph.text.size() : next;
        TextLine longer = layOutLine(fonts, paragraph, lineStart, next, style);
        if (longer.width > maxWidth) break;
        line = std::move(longer);
        lineEnd = next;
      }
      block.width = std::max(block.width, line.width);
      block.lines.push_back(std::move(line));
      lineStart = lineEnd + 1;
    }
    if (paragraph.text.empty()) block.lines.push_back({});
    paragraphStart = paragraphEnd + 1;
  }
  placeOnBaselines(fonts, block, style);
  return block;
}

std::u32string missingGlyphs(FontLibrary& fonts, std::string_view utf8, bool bold) {
  std::u32string missing;
  for (char32_t c : decodeUtf8(utf8)) {
    if (c == U'\n') continue;
    const FontFace& face = fonts.faceFor(c, bold);
    TTF_Font* font = face.file.empty() ? nullptr : fonts.open(face, 20);
    if (font == nullptr || !TTF_GlyphIsProvided32(font, c)) missing += c;
  }
  return missing;
}

int lineOffset(const TextBlock&, const TextLine& line, engine::TextAlignment alignment, int width,
               engine::LayoutDirection direction) {
  switch (alignment) {
    case engine::TextAlignment::LayoutStart:
      return direction == engine::LayoutDirection::RightToLeft ? width - line.width : 0;
    case engine::TextAlignment::Centre: return (width - line.width) / 2;
    case engine::TextAlignment::Start: return line.rightToLeft ? width - line.width : 0;
    case engine::TextAlignment::End: return line.rightToLeft ? 0 : width - line.width;
  }
  return 0;
}

SurfaceHandle renderText(FontLibrary& fonts, const TextBlock& block, const TextStyle& style, engine::Color color, int width,
                         int shownHeight) {
  if (block.lines.empty() || block.width == 0 || width <= 0) return nullptr;
  const int whole = block.lineHeight * static_cast<int>(block.lines.size()) + 2 * block.margin;
  // The middle of a block taller than what is shown, as it stands centred on its box, with a line's
  // room above and below for glyphs that reach past it: the rest would never be seen.
  const int height = shownHeight > 0 ? std::min(whole, shownHeight + 2 * block.lineHeight) : whole;
  const int skipped = (whole - height) / 2;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, 0));
  const SDL_Color ink{color.r, color.g, color.b, color.a};
  int y = block.margin - skipped;
  for (const auto& line : block.lines) {
    if (y + block.lineHeight <= 0 || y >= height) {
      y += block.lineHeight;
      continue;
    }
    int x = lineOffset(block, line, style.alignment, width, style.direction);
    for (const auto& run : line.runs) {
      TTF_Font* font = fonts.open(run.face, style.pixelSize);
      if (font != nullptr && !run.utf8.empty()) {
        prepareFont(font, run);
        SurfaceHandle glyphs(TTF_RenderUTF8_Blended(font, run.utf8.c_str(), ink));
        if (glyphs) {
          SDL_Rect target{x, y + run.top, glyphs->w, glyphs->h};
          // Blended, as a run's glyphs may reach into a neighbouring line's space.
          SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
          SDL_BlitSurface(glyphs.get(), nullptr, surface.get(), &target);
        }
      }
      x += run.width;
    }
    y += block.lineHeight;
  }
  return surface;
}

}  // namespace render
