// Fonts found through fontconfig by the glyphs a text needs: each code point is drawn with the first
// font of the Noto Sans family (then any sans-serif font) whose character set has it, so a family
// that lacks a script is never used for it and every script's runs match. Open fonts are kept per
// file, size and weight, all of a file's sizes reading one copy of it in memory: a glyph loaded from
// a file stream costs a seek and a read of the file each time.
#pragma once

#include <fontconfig/fontconfig.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/render/FontconfigLease.h"
#include "platform/render/SdlHandles.h"

namespace render {

struct FontFace {
  std::string file;
  int index{0};
  friend bool operator==(const FontFace&, const FontFace&) = default;
  friend auto operator<=>(const FontFace&, const FontFace&) = default;
};

class FontLibrary {
 public:
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The face for this code point; an empty file when no installed font has it.
  const FontFace& faceFor(char32_t codepoint, bool bold);
  bool covers(const FontFace& face, char32_t codepoint);
  // Null when the file cannot be opened.
  TTF_Font* open(const FontFace& face, int pixelSize);

 private:
  void rememberCharset(const FontFace& face, FcPattern* font);

  // First, so that it goes last: the character sets below are fontconfig's.
  FontconfigLease fontconfig_;
  std::map<std::pair<char32_t, bool>, FontFace> faceByCodepoint_;
  std::map<FontFace, void*> charsets_;
  struct FontFile {
    SdlMemory bytes;
    std::size_t size{0};
  };
  // Before the open fonts, so that it outlives them: they read these bytes.
  std::map<std::string, FontFile> files_;
  std::map<std::tuple<FontFace, int>, FontHandle> open_;
};

}  // namespace render
