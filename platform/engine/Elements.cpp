#include "platform/engine/Elements.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"

namespace engine {

void Element::report(std::string_view channel, std::string_view details, bool changed) const {
  owner_->scene().report(channel, details, changed && owner_->activeInHierarchy());
}

namespace {

// The length of the longest prefix of `text` within `limit` bytes that ends on a whole UTF-8 character.
std::size_t wholeCharactersWithin(const std::string& text, std::size_t limit) {
  std::size_t end = std::min(limit, text.size());
  // A continuation byte (10xxxxxx) at the cut belongs to the character before it.
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
  return end;
}

}  // namespace

void TextLabel::setText(std::string text) {
  if (text.size() > kLongestLabelBytes) {
    object().scene().runtime().log().error("The label of " + object().name() + " was given a text of " +
                                           std::to_string(text.size()) + " bytes, more than the " +
                                           std::to_string(kLongestLabelBytes) + " a label holds; it is cut to them");
    text.resize(wholeCharactersWithin(text, kLongestLabelBytes));
  }
  const bool changed = text != text_;
  text_ = std::move(text);
  report("text", object().name() + " " + text_, changed);
}

void TextLabel::setColor(Color color) {
  const bool changed = color != color_;
  color_ = color;
  report("color", object().name() + " " + toHex(color), changed);
}

void TextLabel::style(int fontSize, TextAlignment alignment, bool bold) {
  fontSize_ = fontSize;
  alignment_ = alignment;
  bold_ = bold;
}

void Image::setColor(Color color) {
  const bool changed = color != color_;
  color_ = color;
  report("color", object().name() + " " + toHex(color), changed);
}

void Image::setFillAmount(float amount) {
  const float before = fillAmount_;
  fillAmount_ = std::clamp(amount, 0.0F, 1.0F);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(fillAmount_));
  report("fill", object().name() + " " + buffer, fillAmount_ != before);
}

void Picture::setColor(Color color) {
  const bool changed = color != color_;
  color_ = color;
  report("color", object().name() + " " + toHex(color), changed);
}

void Button::bind(Script& target, std::string_view handler, HandlerArg argument) {
  const HandlerEntry* entry = target.type().handler(handler);
  if (entry == nullptr) {
    throw std::logic_error(object().name() + ": " + target.type().name() + " has no handler " + std::string(handler));
  }
  if (entry->argument != kindOf(argument)) {
    throw std::logic_error(object().name() + ": " + target.type().name() + "." + std::string(handler) +
                           " is bound with the wrong kind of argument");
  }
  bindings_.push_back({&target, entry, argument});
}

void Button::press() const {
  for (const auto& binding : bindings_) {
    Lifecycle::runHandler(*binding.target, *binding.handler, binding.argument);
  }
}

}  // namespace engine
