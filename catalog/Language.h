// The five languages of the app's texts. The device language is read at the moment a text is chosen
// and tested by the engine's rule (platform/engine/DeviceLanguage.h), which the services' own faces
// follow too: Russian, Spanish, Portuguese, Arabic, and English for every other language.
#pragma once

#include <string_view>

#include "platform/engine/DeviceLanguage.h"

namespace catalog {

using engine::Language;
// From an ISO 639-1 code ("ru", "es", ...); region suffixes such as "pt_BR" or "es-MX" are ignored.
using engine::languageFor;
// The device's language now.
Language currentLanguage();

// One text in each of the five languages.
struct LocalizedText {
  std::string_view english;
  std::string_view russian;
  std::string_view spanish;
  std::string_view portuguese;
  std::string_view arabic;

  std::string_view in(Language language) const;
  std::string_view now() const { return in(currentLanguage()); }
};

}  // namespace catalog
