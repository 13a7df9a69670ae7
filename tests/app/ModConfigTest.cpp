// The configuration record's rules: every catalogue text in its size range, the key and address in
// their forms, colours that parse to the theme's channels, file names with the right endings.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <string_view>

#include "app/AdsDemo.h"
#include "catalog/ModConfig.h"
#include "platform/engine/Color.h"
#include "support/CatalogTexts.h"

namespace {

std::size_t characters(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

TEST(ModConfig, TitlesAreShortNamesAndDescriptionsSingleParagraphsInTheirSizeRange) {
  for (const auto& title : testing_support::catalogTitles()) {
    const std::size_t length = characters(title.text);
    EXPECT_GE(length, 13U) << title.field;
    EXPECT_LE(length, 27U) << title.field;
  }
  for (const auto& description : testing_support::catalogDescriptions()) {
    const std::size_t length = characters(description.text);
    EXPECT_GE(length, 101U) << description.field;
    EXPECT_LE(length, 305U) << description.field;
    EXPECT_EQ(description.text.find('\n'), std::string_view::npos) << description.field;
    EXPECT_EQ(description.text.find("  "), std::string_view::npos) << description.field << " has a double space";
  }
}

TEST(ModConfig, KeyAndPolicyAddressHaveTheirForms) {
  EXPECT_TRUE(std::regex_match(std::string(ModConfig::ironsourse), std::regex("[0-9a-f]{48}")));
  EXPECT_TRUE(std::regex_match(std::string(ModConfig::privacyPolicyURL), std::regex("https://[^/ ]+(/[^ ]*)?")));
}

// A maker may give any colour: the record's own form is "#RRGGBB", which the theme reads as opaque.
TEST(ModConfig, ThemeColoursAreOpaqueSixDigitColours) {
  for (const std::string_view text : {ModConfig::ButtonColor, ModConfig::TextButtonColor, ModConfig::ColorProgressBar}) {
    ASSERT_TRUE(std::regex_match(std::string(text), std::regex("#[0-9A-Fa-f]{6}"))) << text;
    const auto channel = [text](std::size_t at) { return static_cast<std::uint8_t>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16)); };
    EXPECT_EQ(engine::parseHtmlColor(text), (engine::Color{channel(1), channel(3), channel(5), 255})) << text;
  }
}

TEST(ModConfig, FileNamesAreBareNamesWithTheGameAndPictureEndings) {
  const std::regex bareName("[A-Za-z0-9_.-]+");
  struct FileCase {
    std::string_view name;
    std::string_view ending;
  };
  const FileCase files[] = {{ModConfig::FileName1, ".mcaddon"}, {ModConfig::FileName2, ".mcpack"},
                            {ModConfig::FileName3, ".mcaddon"}, {ModConfig::Skin1, ".png"},
                            {ModConfig::Skin2, ".png"},         {ModConfig::Skin3, ".png"},
                            {ModConfig::Skin4, ".png"},         {ModConfig::Skin5, ".png"}};
  for (const auto& file : files) {
    EXPECT_TRUE(file.name.ends_with(file.ending)) << file.name;
    EXPECT_TRUE(std::regex_match(std::string(file.name), bareName)) << file.name;
  }
  EXPECT_TRUE(ModConfig::Skin6.empty());
}

TEST(ModConfig, SwitchesAndTestModeHaveTheirDefaults) {
  EXPECT_EQ(ModConfig::ModName1, "1");
  EXPECT_EQ(ModConfig::ModName2, "1");
  EXPECT_EQ(ModConfig::ModName3, "1");
  EXPECT_FALSE(ModConfig::TESTADS);
}

}  // namespace
