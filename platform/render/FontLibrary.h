// Fonts found through fontconfig by the glyphs a text needs: each code point is drawn with the first
// font of the Noto Sans family (then any sans-serif font) whose character set has it, so a family
// that lacks a script is never used for it and every script's runs match. Open fonts are kept per
// file, size and weight, all of a file's sizes reading one copy of it in memory: a glyph loaded from
// a file stream costs a seek and a read of the file each time. A library given an earlier run's
// note (FontNote.h) takes its letters' faces from it and starts fontconfig only for a letter it lacks.
#pragma once

#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/FontconfigLease.h"
#include "platform/render/SdlHandles.h"

namespace render {

struct FontFace {
  std::string file;
  int index{0};
  friend bool operator==(const FontFace&, const FontFace&) = default;
  friend auto operator<=>(const FontFace&, const FontFace&) = default;
};

struct FontNote;

class FontLibrary {
 public:
  FontLibrary();
  // Starts fontconfig only when a letter is not in the note.
  explicit FontLibrary(const FontNote& known);
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The face for this code point; an empty file when no installed font has it.
  const FontFace& faceFor(char32_t codepoint, bool bold);
  bool covers(const FontFace& face, char32_t codepoint);
  // Null when the file cannot be opened.
  TTF_Font* open(const FontFace& face, int pixelSize);

  // Every letter's face so far, from fontconfig or the note, with each face as its file is now.
  FontNote note() const;
  // Whether some letter's face came from a note rather than from fontconfig.
  bool trustsNote() const { return trustsNote_; }
  bool fontconfigStarted() const { return fontconfig_.has_value(); }
  // The error lines about the note's faces that are not fonts, each once; the library may work on
  // another thread, so whoever draws says them.
  std::vector<std::string> takeFaults();
  // Whether fontconfig was asked for a letter and listed no font at all: no text can be drawn.
  bool foundNoFont() const { return foundNoFont_; }

 private:
  void rememberCharset(const FontFace& face, FcPattern* font);
  void learn(const FontFace& face, FcCharSet* charset);
  void startFontconfig();

  // First, so that it goes last: the character sets below are fontconfig's.
  std::optional<FontconfigLease> fontconfig_;
  bool trustsNote_{false};
  bool foundNoFont_{false};
  std::vector<std::string> faults_;
  // The size a noted face is opened at to check it.
  static constexpr int kCheckedSize = 16;
  std::map<std::pair<char32_t, bool>, FontFace> faceByCodepoint_;
  struct CharsetDeleter {
    void operator()(FcCharSet* charset) const { FcCharSetDestroy(charset); }
  };
  // A face's character set, and the size and time of its file when the set was learned: a note
  // keeps that stamp, so that a file replaced while the window ran is not taken for the one noted.
  struct KnownFace {
    std::unique_ptr<FcCharSet, CharsetDeleter> charset;
    std::optional<std::pair<std::uint64_t, std::int64_t>> stamp;
  };
  std::map<FontFace, KnownFace> knownFaces_;
  struct FontFile {
    SdlMemory bytes;
    std::size_t size{0};
  };
  // Before the open fonts, so that it outlives them: they read these bytes.
  std::map<std::string, FontFile> files_;
  std::map<std::tuple<FontFace, int>, FontHandle> open_;
};

}  // namespace render
