#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Color.h"

namespace {

struct ColorCase {
  const char* text;
  std::optional<engine::Color> expected;
};

TEST(HtmlColor, ParsesTheHexFormsAndCommonNamesAndNothingElse) {
  using engine::Color;
  const ColorCase cases[] = {
      {"#EA0700", Color{234, 7, 0, 255}},
      {"#46b040", Color{70, 176, 64, 255}},
      {"#BAB32F", Color{186, 179, 47, 255}},
      {"#f80", Color{255, 136, 0, 255}},
      {"#f808", Color{255, 136, 0, 136}},
      {"#11223344", Color{17, 34, 51, 68}},
      {"red", Color{255, 0, 0, 255}},
      {"Grey", Color{128, 128, 128, 255}},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#12345", std::nullopt},
      {"#GG0000", std::nullopt},
      {"EA0700", std::nullopt},
      {"#EA0700 ", std::nullopt},
      {"reddish", std::nullopt},
  };
  for (const auto& colorCase : cases) {
    EXPECT_EQ(engine::parseHtmlColor(colorCase.text), colorCase.expected) << '"' << colorCase.text << '"';
  }
}

TEST(HtmlColor, MoreDigitsThanTheLongestFormDoNotParse) {
  const std::string cases[] = {"#123456789", "#EA07EA000", "#" + std::string(200, 'f')};
  for (const auto& text : cases) EXPECT_EQ(engine::parseHtmlColor(text), std::nullopt) << text.size() << " bytes";
}

TEST(HtmlColor, PrintsAsUpperCaseRgba) { EXPECT_EQ(engine::toHex({234, 7, 0, 255}), "#EA0700FF"); }

}  // namespace
