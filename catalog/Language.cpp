#include "catalog/Language.h"

#include "platform/engine/Runtime.h"

namespace catalog {

Language currentLanguage() { return languageFor(engine::Runtime::current().device().language()); }

std::string_view LocalizedText::in(Language language) const {
  return engine::inLanguage(language, english, russian, spanish, portuguese, arabic);
}

}  // namespace catalog
