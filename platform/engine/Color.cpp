#include "platform/engine/Color.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr std::array kNamedColors{
    NamedColor{"red", {255, 0, 0, 255}},         NamedColor{"cyan", {0, 255, 255, 255}},
    NamedColor{"blue", {0, 0, 255, 255}},        NamedColor{"darkblue", {0, 0, 160, 255}},
    NamedColor{"lightblue", {173, 216, 230, 255}}, NamedColor{"purple", {128, 0, 128, 255}},
    NamedColor{"yellow", {255, 255, 0, 255}},    NamedColor{"lime", {0, 255, 0, 255}},
    NamedColor{"fuchsia", {255, 0, 255, 255}},   NamedColor{"white", {255, 255, 255, 255}},
    NamedColor{"silver", {192, 192, 192, 255}},  NamedColor{"grey", {128, 128, 128, 255}},
    NamedColor{"gray", {128, 128, 128, 255}},    NamedColor{"black", {0, 0, 0, 255}},
    NamedColor{"orange", {255, 165, 0, 255}},    NamedColor{"brown", {165, 42, 42, 255}},
    NamedColor{"maroon", {128, 0, 0, 255}},      NamedColor{"green", {0, 128, 0, 255}},
    NamedColor{"olive", {128, 128, 0, 255}},     NamedColor{"navy", {0, 0, 128, 255}},
    NamedColor{"teal", {0, 128, 128, 255}},      NamedColor{"aqua", {0, 255, 255, 255}},
    NamedColor{"magenta", {255, 0, 255, 255}},
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::optional<Color> parseHexDigits(std::string_view digits) {
  // The length goes first: the digits are read into room for the longest form only.
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::array<int, 8> values{};
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const auto value = hexDigit(digits[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  const auto channel = [&](std::size_t index, bool shortForm) {
    return static_cast<std::uint8_t>(shortForm ? values[index] * 17 : values[2 * index] * 16 + values[2 * index + 1]);
  };
  switch (digits.size()) {
    case 3: return Color{channel(0, true), channel(1, true), channel(2, true), 255};
    case 4: return Color{channel(0, true), channel(1, true), channel(2, true), channel(3, true)};
    case 6: return Color{channel(0, false), channel(1, false), channel(2, false), 255};
    case 8: return Color{channel(0, false), channel(1, false), channel(2, false), channel(3, false)};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Color> parseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') return parseHexDigits(text.substr(1));
  for (const auto& named : kNamedColors) {
    if (equalsIgnoringCase(named.name, text)) return named.color;
  }
  return std::nullopt;
}

std::string toHex(Color color) {
  std::array<char, 10> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "#%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
  return buffer.data();
}

}  // namespace engine
