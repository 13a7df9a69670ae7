// The device language as everything on the device reads it, written once: the code before any region
// or encoding, and which of the five languages that the app's and the services' texts are written
// in it chooses. The app's captions, the services' own faces and the layout's direction all agree.
#pragma once

#include <string_view>

namespace engine {

enum class Language { English, Russian, Spanish, Portuguese, Arabic };

// The ISO 639-1 code as written, before a region, an encoding or a modifier ("pt_BR", "es-MX",
// "ru_RU.UTF-8", "sr@latin"); the whole text when it has none.
std::string_view languageCode(std::string_view deviceLanguage);
// Tested in the order Russian, Spanish, Portuguese, Arabic on the code in any case ("RU", "pt_BR");
// every other language gets English.
Language languageFor(std::string_view deviceLanguage);

// The one of five texts written in `language`.
template <class Text>
const Text& inLanguage(Language language, const Text& english, const Text& russian, const Text& spanish, const Text& portuguese,
                       const Text& arabic) {
  switch (language) {
    case Language::Russian: return russian;
    case Language::Spanish: return spanish;
    case Language::Portuguese: return portuguese;
    case Language::Arabic: return arabic;
    case Language::English: break;
  }
  return english;
}

}  // namespace engine
