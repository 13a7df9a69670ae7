// Feeds arbitrary text to the HTML colour parser, which reads the configuration's colours, and
// checks that whatever it takes prints as a hex text that reads back as the same colour, and that
// letter case never changes the answer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzFailure.h"
#include "platform/engine/Color.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view detail) { fuzzing::fail("colour", what, detail); }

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
