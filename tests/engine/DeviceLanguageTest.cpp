// The one rule by which the device language chooses among the five languages of the texts: its code
// before any region or encoding, in any case, tested in the order Russian, Spanish, Portuguese,
// Arabic, and English for everything else.
#include "platform/engine/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Language;

TEST(DeviceLanguageTest, TheCodeIsWhatComesBeforeARegionAnEncodingOrAModifier) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru", "ru"}, {"pt_BR", "pt"}, {"es-MX", "es"}, {"ru_RU.UTF-8", "ru"}, {"sr@latin", "sr"},
      {"C.UTF-8", "C"}, {"RU", "RU"}, {"", ""},       {"_RU", ""},           {"eng", "eng"},
  };
  for (const auto& [deviceLanguage, code] : cases) EXPECT_EQ(engine::languageCode(deviceLanguage), code) << deviceLanguage;
}

TEST(DeviceLanguageTest, TheFiveLanguagesAreChosenByCodeInAnyCaseAndEveryOtherIsEnglish) {
  const std::pair<const char*, Language> cases[] = {
      {"ru", Language::Russian},         {"RU", Language::Russian},     {"Ru_ru.UTF-8", Language::Russian},
      {"es", Language::Spanish},         {"ES-mx", Language::Spanish},  {"pt", Language::Portuguese},
      {"PT_br", Language::Portuguese},   {"ar", Language::Arabic},      {"AR", Language::Arabic},
      {"ar@latin", Language::Arabic},    {"en", Language::English},     {"de", Language::English},
      {"", Language::English},           {"rus", Language::English},    {"r", Language::English},
      {"arx", Language::English},        {"C", Language::English},      {"ro", Language::English},
  };
  for (const auto& [code, language] : cases) EXPECT_EQ(engine::languageFor(code), language) << code;
}

TEST(DeviceLanguageTest, EachLanguagePicksItsOwnText) {
  const std::string texts[] = {"en", "ru", "es", "pt", "ar"};
  const std::pair<Language, const std::string*> cases[] = {
      {Language::English, &texts[0]},    {Language::Russian, &texts[1]}, {Language::Spanish, &texts[2]},
      {Language::Portuguese, &texts[3]}, {Language::Arabic, &texts[4]},
  };
  for (const auto& [language, text] : cases) {
    EXPECT_EQ(&engine::inLanguage(language, texts[0], texts[1], texts[2], texts[3], texts[4]), text) << *text;
  }
}

}  // namespace
