#include "state/Shared.h"

#include "state/FlagWatch.h"

namespace state {

SharedField::SharedField(std::string_view name, Trace trace) : name_(name), traced_(trace == Trace::inStateLine) {
  // Appended, so that the list keeps the order in which the fields were declared.
  SharedField** end = &first_;
  while (*end != nullptr) end = &(*end)->next_;
  *end = this;
}

SharedField::~SharedField() {
  for (SharedField** link = &first_; *link != nullptr; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      return;
    }
  }
}

std::string_view SharedField::fieldName() const {
  const auto dot = name_.rfind('.');
  return dot == std::string_view::npos ? name_ : name_.substr(dot + 1);
}

void SharedField::resetAll() {
  forEach([](SharedField& field) { field.reset(); });
}

void SharedField::changed() const { FlagWatch::announce(*this); }

}  // namespace state
