// Feeds arbitrary text to the HTML colour parser, which reads the configuration's colours, and
// checks that whatever it takes prints as a hex text that reads back as the same colour, and that
// letter case never changes the answer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace {

// The detail goes to a terminal, so its bytes outside printable ASCII are shown as \xNN.
[[noreturn]] void fail(const char* what, std::string_view detail) {
  std::string shown;
  for (const char c : detail.substr(0, 400)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  std::fprintf(stderr, "colour fuzz: %s: [%s]\n", what, shown.c_str());
  std::abort();
}

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto color = engine::parseHtmlColor(text);
  if (engine::parseHtmlColor(upperAscii(text)) != color) fail("letter case changed the colour", text);
  if (!color) return 0;
  if (text.starts_with('#') && text.size() != 4 && text.size() != 5 && text.size() != 7 && text.size() != 9) {
    fail("a hex colour with a wrong number of digits parsed", text);
  }
  const std::string hex = engine::toHex(*color);
  if (hex.size() != 9 || hex.front() != '#') fail("toHex is not #RRGGBBAA", hex);
  if (engine::parseHtmlColor(hex) != color) fail("toHex does not read back as the same colour", hex);
  return 0;
}
