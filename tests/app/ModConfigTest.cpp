// The configuration record's rules: every catalogue text in its size range, the key and address in
// their forms, colours that parse to the theme's channels, file names with the right endings.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>

#include "app/AdsDemo.h"
#include "catalog/ModConfig.h"
#include "platform/engine/Color.h"

namespace {

std::size_t characters(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

struct CatalogText {
  const char* field;
  std::string_view text;
};

const CatalogText kTitles[] = {
    {"ModName1EN", ModConfig::ModName1EN}, {"ModName1RU", ModConfig::ModName1RU}, {"ModName1ESP", ModConfig::ModName1ESP},
    {"ModName1POR", ModConfig::ModName1POR}, {"ModName1ARA", ModConfig::ModName1ARA}, {"ModName2EN", ModConfig::ModName2EN},
    {"ModName2RU", ModConfig::ModName2RU}, {"ModName2ESP", ModConfig::ModName2ESP}, {"ModName2POR", ModConfig::ModName2POR},
    {"ModName2ARA", ModConfig::ModName2ARA}, {"ModName3EN", ModConfig::ModName3EN}, {"ModName3RU", ModConfig::ModName3RU},
    {"ModName3ESP", ModConfig::ModName3ESP}, {"ModName3POR", ModConfig::ModName3POR}, {"ModName3ARA", ModConfig::ModName3ARA},
};

const CatalogText kDescriptions[] = {
    {"AboutModeEN1", ModConfig::AboutModeEN1},
    {"AboutModeRU1", ModConfig::AboutModeRU1},
    {"AboutModeSpanish1", ModConfig::AboutModeSpanish1},
    {"AboutModePortuguese1", ModConfig::AboutModePortuguese1},
    {"AboutModeArabic1", ModConfig::AboutModeArabic1},
    {"AboutModeEN1_2", ModConfig::AboutModeEN1_2},
    {"AboutModeRU1_2", ModConfig::AboutModeRU1_2},
    {"AboutModeSpanish1_2", ModConfig::AboutModeSpanish1_2},
    {"AboutModePortuguese1_2", ModConfig::AboutModePortuguese1_2},
    {"AboutModeArabic1_2", ModConfig::AboutModeArabic1_2},
    {"AboutModeEN2", ModConfig::AboutModeEN2},
    {"AboutModeRU2", ModConfig::AboutModeRU2},
    {"AboutModeSpanish2", ModConfig::AboutModeSpanish2},
    {"AboutModePortuguese2", ModConfig::AboutModePortuguese2},
    {"AboutModeArabic2", ModConfig::AboutModeArabic2},
    {"AboutModeEN2_2", ModConfig::AboutModeEN2_2},
    {"AboutModeRU2_2", ModConfig::AboutModeRU2_2},
    {"AboutModeSpanish2_2", ModConfig::AboutModeSpanish2_2},
    {"AboutModePortuguese2_2", ModConfig::AboutModePortuguese2_2},
    {"AboutModeArabic2_2", ModConfig::AboutModeArabic2_2},
    {"AboutModeEN3", ModConfig::AboutModeEN3},
    {"AboutModeRU3", ModConfig::AboutModeRU3},
    {"AboutModeSpanish3", ModConfig::AboutModeSpanish3},
    {"AboutModePortuguese3", ModConfig::AboutModePortuguese3},
    {"AboutModeArabic3", ModConfig::AboutModeArabic3},
    {"AboutModeEN3_2", ModConfig::AboutModeEN3_2},
    {"AboutModeRU3_2", ModConfig::AboutModeRU3_2},
    {"AboutModeSpanish3_2", ModConfig::AboutModeSpanish3_2},
    {"AboutModePortuguese3_2", ModConfig::AboutModePortuguese3_2},
    {"AboutModeArabic3_2", ModConfig::AboutModeArabic3_2},
};

TEST(ModConfig, TitlesAreShortNamesAndDescriptionsSingleParagraphsInTheirSizeRange) {
  for (const auto& title : kTitles) {
    const std::size_t length = characters(title.text);
    EXPECT_GE(length, 13U) << title.field;
    EXPECT_LE(length, 27U) << title.field;
  }
  for (const auto& description : kDescriptions) {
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

TEST(ModConfig, ThemeColoursParseToTheirChannels) {
  struct ThemeCase {
    std::string_view text;
    engine::Color channels;
  };
  const ThemeCase cases[] = {{ModConfig::ButtonColor, {234, 7, 0, 255}},
                             {ModConfig::TextButtonColor, {70, 176, 64, 255}},
                             {ModConfig::ColorProgressBar, {186, 179, 47, 255}}};
  for (const auto& theme : cases) EXPECT_EQ(engine::parseHtmlColor(theme.text), theme.channels) << theme.text;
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
