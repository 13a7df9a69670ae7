// What fontconfig chose for each letter in an earlier run, with each chosen face's character set, so
// that a window lays out its first texts without waiting for fontconfig's start (5 to 8 ms, most of
// the time to its first whole frame). A face is trusted only while its file keeps the size and time
// it had when it was noted; whether fontconfig would still choose it is asked again after the first
// frame (checkNoteAhead in FontsAhead.h), and the next note holds fontconfig's answer.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/FontLibrary.h"

namespace render {

struct NotedFace {
  // Fontconfig's name form of the face's character set (":charset=20-7e a0-17f ...").
  std::string charset;
  std::uint64_t bytes{0};
  std::int64_t modifiedNanoseconds{0};
  friend bool operator==(const NotedFace&, const NotedFace&) = default;
};

struct FontNote {
  std::map<FontFace, NotedFace> faces;
  // By code point and boldness; an empty face where no installed font had the letter.
  std::map<std::pair<char32_t, bool>, FontFace> letters;
  bool empty() const { return letters.empty(); }
  friend bool operator==(const FontNote&, const FontNote&) = default;
};

// The note as the lines of its file.
std::string noteText(const FontNote& note);

struct NoteReading {
  FontNote note;
  // Empty when the text was a note; else why it is not one, and the note is empty.
  std::string fault;
};

// The note in `text`, the faces whose files are gone or changed since left out with their letters.
NoteReading parseNote(std::string_view text);

// The size and time of the face's file now; nullopt when it is not a regular file.
std::optional<std::pair<std::uint64_t, std::int64_t>> faceFileStamp(const std::string& file);

// `used` with every letter that `checked` answered for taken from `checked`, and only the faces that
// some letter still names.
FontNote updatedNote(FontNote used, const FontNote& checked);

}  // namespace render
