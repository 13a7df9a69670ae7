#include "platform/engine/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

std::string_view languageCode(std::string_view deviceLanguage) {
  return deviceLanguage.substr(0, deviceLanguage.find_first_of("_-.@"));
}

Language languageFor(std::string_view deviceLanguage) {
  constexpr std::array tested{
      std::pair{std::string_view{"ru"}, Language::Russian},
      std::pair{std::string_view{"es"}, Language::Spanish},
      std::pair{std::string_view{"pt"}, Language::Portuguese},
      std::pair{std::string_view{"ar"}, Language::Arabic},
  };
  const std::string_view code = languageCode(deviceLanguage);
  const auto sameLetter = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  for (const auto& [candidate, language] : tested) {
    if (std::equal(code.begin(), code.end(), candidate.begin(), candidate.end(), sameLetter)) return language;
  }
  return Language::English;
}

}  // namespace engine
