// Colours as the elements hold them, and the HTML colour parser that the theme uses to read the
// configuration's colour texts. A text that is not a colour gives no value, so callers can leave
// an element as it was laid out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
  std::uint8_t r{255};
  std::uint8_t g{255};
  std::uint8_t b{255};
  std::uint8_t a{255};

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};

// Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) and the common colour
// names (case-insensitive). Everything else, the empty text included, does not parse.
std::optional<Color> parseHtmlColor(std::string_view text);

// "#RRGGBBAA" in upper case.
std::string toHex(Color color);

}  // namespace engine
