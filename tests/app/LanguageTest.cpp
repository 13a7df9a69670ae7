#include <gtest/gtest.h>

#include "catalog/Language.h"

namespace {

TEST(Language, TheFiveLanguagesAreTestedByCodeAndEveryOtherLanguageIsEnglish) {
  using app::Language;
  const std::pair<const char*, Language> cases[] = {
      {"ru", Language::Russian},    {"es", Language::Spanish}, {"pt", Language::Portuguese},
      {"ar", Language::Arabic},     {"en", Language::English}, {"de", Language::English},
      {"fr", Language::English},    {"", Language::English},   {"pt_BR", Language::Portuguese},
      {"es-MX", Language::Spanish}, {"RU", Language::Russian}, {"ro", Language::English},
  };
  for (const auto& [code, language] : cases) EXPECT_EQ(app::languageFor(code), language) << code;
}

TEST(Language, ALocalizedTextGivesEachLanguageItsOwnWords) {
  const app::LocalizedText text{"en", "ru", "es", "pt", "ar"};
  EXPECT_EQ(text.in(app::Language::English), "en");
  EXPECT_EQ(text.in(app::Language::Russian), "ru");
  EXPECT_EQ(text.in(app::Language::Spanish), "es");
  EXPECT_EQ(text.in(app::Language::Portuguese), "pt");
  EXPECT_EQ(text.in(app::Language::Arabic), "ar");
}

}  // namespace
