// The services' own faces (the consent form and the window's share notes) speak the language the
// app's captions speak, for every way a device may write its language: in upper case, with a
// region, or with a code that only begins like one of the five; a share note stands on one line of
// its pill in every language.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/Language.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/Overlays.h"
#include "platform/render/TextLayout.h"

namespace {

using catalog::Language;

const std::map<Language, std::string> kCanonicalCode{
    {Language::English, "en"}, {Language::Russian, "ru"}, {Language::Spanish, "es"}, {Language::Portuguese, "pt"}, {Language::Arabic, "ar"},
};

TEST(OverlayTextsTest, EachOfTheFiveLanguagesHasTextsOfItsOwn) {
  for (const auto& [language, code] : kCanonicalCode) {
    for (const auto& [other, otherCode] : kCanonicalCode) {
      if (other == language) continue;
      EXPECT_NE(&render::consentFormTexts(code), &render::consentFormTexts(otherCode)) << code << " " << otherCode;
      EXPECT_NE(render::clipboardNote(code), render::clipboardNote(otherCode)) << code << " " << otherCode;
      EXPECT_NE(render::clipboardRefusedNote(code), render::clipboardRefusedNote(otherCode)) << code << " " << otherCode;
    }
  }
}

TEST(OverlayTextsTest, TheFacesOfTheServicesChooseTheLanguageTheCaptionsChoose) {
  for (const std::string code : {"ru", "RU", "Ru_RU", "es", "ES-MX", "pt_BR", "PT", "ar", "AR", "ar-EG", "en", "EN", "de", "",
                                 "rus", "arx", "pt.UTF-8"}) {
    const std::string& canonical = kCanonicalCode.at(catalog::languageFor(code));
    EXPECT_EQ(&render::consentFormTexts(code), &render::consentFormTexts(canonical)) << code;
    EXPECT_EQ(&render::clipboardNote(code), &render::clipboardNote(canonical)) << code;
    EXPECT_EQ(&render::clipboardRefusedNote(code), &render::clipboardRefusedNote(canonical)) << code;
  }
}

TEST(OverlayTextsTest, EachShareNoteFitsOneLineOfItsPillInEveryLanguage) {
  render::OffscreenCanvas canvas{std::string(MODCATALOG_TEST_ASSETS)};
  const int width = render::overlay_layout::shareNote.w - 2 * render::overlay_layout::shareNoteTextInset;
  for (const auto& [language, code] : kCanonicalCode) {
    for (const std::string* note : {&render::clipboardNote(code), &render::clipboardRefusedNote(code)}) {
      const render::TextBlock block =
          render::layOutText(canvas.fonts(), *note, {render::overlay_layout::shareNoteFontSize, false}, width);
      EXPECT_EQ(block.lines.size(), 1U) << code << ": " << *note;
    }
  }
}

}  // namespace
