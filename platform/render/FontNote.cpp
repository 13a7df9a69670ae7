#include "platform/render/FontNote.h"

#include <sys/stat.h>

#include <charconv>
#include <set>
#include <vector>

namespace render {
namespace {

// The first line of a note; a note of another form is not read, and the next one replaces it.
constexpr std::string_view kHeading = "modcatalog fonts 1";
constexpr char32_t kLastCodePoint = 0x10FFFF;
// A font file this large is none that a note names: each face is read whole into memory.
constexpr std::uint64_t kLargestFace = 256ULL * 1024 * 1024;
constexpr std::string_view kCharsetStart = ":charset=";

template <typename Number>
bool readNumber(std::string_view& text, Number& value, int base = 10) {
  const std::size_t end = text.find(' ');
  const std::string_view word = text.substr(0, end);
  const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (word.empty() || error != std::errc() || stop != word.data() + word.size()) return false;
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return true;
}

bool startsWith(std::string_view& line, std::string_view word) {
  if (!line.starts_with(word)) return false;
  line.remove_prefix(word.size());
  return true;
}

// A character set as fontconfig writes one: ranges and code points in hex, rising, apart and within
// Unicode. Checked before fontconfig reads it, so that a note that is not one cannot make it fill
// the same ranges over and over.
bool isCharset(std::string_view text) {
  if (!text.starts_with(kCharsetStart)) return false;
  text.remove_prefix(kCharsetStart.size());
  std::int64_t last = -1;
  while (!text.empty()) {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    const std::size_t word = text.find(' ');
    std::string_view range = text.substr(0, word);
    text.remove_prefix(word == std::string_view::npos ? text.size() : word + 1);
    const std::size_t dash = range.find('-');
    std::string_view from = range.substr(0, dash);
    if (!readNumber(from, first, 16) || !from.empty()) return false;
    end = first;
    if (dash != std::string_view::npos) {
      std::string_view to = range.substr(dash + 1);
      if (!readNumber(to, end, 16) || !to.empty()) return false;
    }
    if (static_cast<std::int64_t>(first) <= last || end < first || end > kLastCodePoint) return false;
    last = end;
  }
  return true;
}

struct Parsed {
  std::vector<std::pair<FontFace, NotedFace>> faces;
  std::vector<std::pair<std::pair<char32_t, bool>, std::optional<std::size_t>>> letters;
};

// Line by line, with the number of the first line that is not as noteText writes it.
std::string parseLines(std::string_view text, Parsed& parsed) {
  std::size_t number = 0;
  bool charsetDue = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return "its last line is cut off";
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    ++number;
    const std::string fault = "line " + std::to_string(number) + " is not a note's";
    if (number == 1) {
      if (line != kHeading) return "it does not start with \"" + std::string(kHeading) + "\"";
      continue;
    }
    if (charsetDue) {
      if (!startsWith(line, "charset ") || !isCharset(line)) return fault;
      parsed.faces.back().second.charset = std::string(line);
      charsetDue = false;
      continue;
    }
    if (startsWith(line, "face ")) {
      FontFace face;
      NotedFace noted;
      if (!readNumber(line, noted.bytes) || !readNumber(line, noted.modifiedNanoseconds) || !readNumber(line, face.index) ||
          face.index < 0 || noted.bytes > kLargestFace || !line.starts_with('/')) {
        return fault;
      }
      face.file = std::string(line);
      parsed.faces.emplace_back(std::move(face), std::move(noted));
      charsetDue = true;
      continue;
    }
    if (startsWith(line, "letter ")) {
      std::uint32_t codepoint = 0;
      if (!readNumber(line, codepoint, 16) || codepoint > kLastCodePoint) return fault;
      bool bold = false;
      if (startsWith(line, "b ")) {
        bold = true;
      } else if (!startsWith(line, "r ")) {
        return fault;
      }
      std::optional<std::size_t> face;
      if (line != "-") {
        std::size_t index = 0;
        if (!readNumber(line, index) || !line.empty() || index >= parsed.faces.size()) return fault;
        face = index;
      }
      parsed.letters.push_back({{static_cast<char32_t>(codepoint), bold}, face});
      continue;
    }
    return fault;
  }
  if (number == 0) return "it is empty";
  if (charsetDue) return "its last face has no character set";
  return {};
}

}  // namespace

std::optional<std::pair<std::uint64_t, std::int64_t>> faceFileStamp(const std::string& file) {
  struct stat status{};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const std::int64_t nanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
  return std::pair{static_cast<std::uint64_t>(status.st_size), nanoseconds};
}

std::string noteText(const FontNote& note) {
  std::string text(kHeading);
  text += '\n';
  std::map<FontFace, std::size_t> numbers;
  for (const auto& [face, noted] : note.faces) {
    // A name that would end its line early cannot be noted; its letters are found afresh.
    if (face.file.find('\n') != std::string::npos || noted.charset.find('\n') != std::string::npos) continue;
    numbers.emplace(face, numbers.size());
    text += "face " + std::to_string(noted.bytes) + ' ' + std::to_string(noted.modifiedNanoseconds) + ' ' +
            std::to_string(face.index) + ' ' + face.file + '\n';
    text += "charset " + noted.charset + '\n';
  }
  char hex[16];
  for (const auto& [letter, face] : note.letters) {
    std::string number = "-";
    if (!face.file.empty()) {
      const auto found = numbers.find(face);
      if (found == numbers.end()) continue;
      number = std::to_string(found->second);
    }
    const auto [end, error] = std::to_chars(hex, hex + sizeof hex, static_cast<std::uint32_t>(letter.first), 16);
    text += "letter " + std::string(hex, end) + (letter.second ? " b " : " r ") + number + '\n';
  }
  return text;
}

NoteReading parseNote(std::string_view text) {
  Parsed parsed;
  if (std::string fault = parseLines(text, parsed); !fault.empty()) return {{}, std::move(fault)};
  NoteReading reading;
  std::vector<bool> unchanged;
  for (const auto& [face, noted] : parsed.faces) {
    const auto stamp = faceFileStamp(face.file);
    unchanged.push_back(stamp && stamp->first == noted.bytes && stamp->second == noted.modifiedNanoseconds);
    if (unchanged.back()) reading.note.faces.emplace(face, noted);
  }
  for (const auto& [letter, face] : parsed.letters) {
    if (!face) {
      reading.note.letters[letter] = FontFace{};
    } else if (unchanged[*face]) {
      reading.note.letters[letter] = parsed.faces[*face].first;
    }
  }
  return reading;
}

FontNote updatedNote(FontNote used, const FontNote& checked) {
  for (const auto& [letter, face] : checked.letters) used.letters[letter] = face;
  for (const auto& [face, noted] : checked.faces) used.faces[face] = noted;
  std::set<FontFace> named;
  for (const auto& [letter, face] : used.letters) named.insert(face);
  std::erase_if(used.faces, [&named](const auto& entry) { return !named.contains(entry.first); });
  std::erase_if(used.letters, [&used](const auto& entry) { return !entry.second.file.empty() && !used.faces.contains(entry.second); });
  return used;
}

}  // namespace render
