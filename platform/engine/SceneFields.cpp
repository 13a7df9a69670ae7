#include "platform/engine/SceneFields.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

std::string limit(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string describeRange(NumberRange range) { return "from " + limit(range.least) + " to " + limit(range.most); }

// The key is quoted for the message only when there is one to write: most numbers are good.
float numberWithin(const SceneJson& value, NumberRange range, const SceneFileSpot& spot, std::string_view key) {
  if (!value.is_number()) spot.fail(quotedInMessage(key) + " takes a number, not " + describeKind(value));
  // Compared as the double the file gave, before it can overflow a float.
  const auto number = value.get<double>();
  if (!(number >= range.least && number <= range.most)) {
    spot.fail(quotedInMessage(key) + " must be a number " + describeRange(range) + ", not " + shown(value));
  }
  return static_cast<float>(number);
}

// "2" or "3 or 4", for a message about a list of numbers.
std::string countOf(std::size_t fewest, std::size_t most) {
  return fewest == most ? std::to_string(fewest) : std::to_string(fewest) + " or " + std::to_string(most);
}

}  // namespace

SceneFields::SceneFields(const SceneJson& node, SceneFileSpot spot, std::string_view what,
                         std::initializer_list<std::string_view> known)
    : node_(node), spot_(std::move(spot)) {
  if (!node.is_object()) spot_.fail(std::string(what) + " must be an object, not " + describeKind(node));
  for (const auto& [key, value] : node.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) spot_.fail("unknown key " + quotedInMessage(key));
  }
}

const SceneJson* SceneFields::find(std::string_view key) const {
  const auto found = node_.find(key);
  return found == node_.end() ? nullptr : &*found;
}

void SceneFields::wrongKind(std::string_view key, std::string_view wanted, const SceneJson& value) const {
  spot_.fail(quotedInMessage(key) + " takes " + std::string(wanted) + ", not " + describeKind(value));
}

std::optional<std::string> SceneFields::text(std::string_view key) const {
  const SceneJson* value = find(key);
  if (value == nullptr) return std::nullopt;
  if (!value->is_string()) wrongKind(key, "a text", *value);
  return value->get<std::string>();
}

std::string SceneFields::requiredText(std::string_view key) const {
  auto value = text(key);
  if (!value || value->empty()) spot_.fail(quotedInMessage(key) + " is missing or empty");
  return *std::move(value);
}

std::optional<bool> SceneFields::flag(std::string_view key) const {
  const SceneJson* value = find(key);
  if (value == nullptr) return std::nullopt;
  if (!value->is_boolean()) wrongKind(key, "true or false", *value);
  return value->get<bool>();
}

std::optional<float> SceneFields::number(std::string_view key, NumberRange range) const {
  const SceneJson* value = find(key);
  if (value == nullptr) return std::nullopt;
  return numberWithin(*value, range, spot_, key);
}

std::optional<int> SceneFields::wholeNumber(std::string_view key, int least, int most) const {
  const SceneJson* value = find(key);
  if (value == nullptr) return std::nullopt;
  if (!value->is_number_integer()) wrongKind(key, "a whole number", *value);
  // Compared as the widest integer the reader gives, before it is narrowed to an int.
  const bool fitsInt64 = !value->is_number_unsigned() || value->get<std::uint64_t>() <= INT64_MAX;
  const std::int64_t whole = fitsInt64 ? value->get<std::int64_t>() : INT64_MAX;
  if (whole < least || whole > most) {
    spot_.fail(quotedInMessage(key) + " must be a whole number " +
               describeRange({static_cast<double>(least), static_cast<double>(most)}) + ", not " + shown(*value));
  }
  return static_cast<int>(whole);
}

std::vector<float> SceneFields::numbers(std::string_view key, std::size_t fewest, std::size_t most, NumberRange range) const {
  const SceneJson* value = find(key);
  if (value == nullptr) return {};
  if (!value->is_array()) wrongKind(key, "a list of " + countOf(fewest, most) + " numbers", *value);
  if (value->size() < fewest || value->size() > most) {
    spot_.fail(quotedInMessage(key) + " takes " + countOf(fewest, most) + " numbers, not " + std::to_string(value->size()));
  }
  std::vector<float> numbers;
  numbers.reserve(value->size());
  for (const SceneJson& item : *value) numbers.push_back(numberWithin(item, range, spot_, key));
  return numbers;
}

const SceneJson::array_t& SceneFields::list(std::string_view key) const {
  static const SceneJson::array_t none;
  const SceneJson* value = find(key);
  if (value == nullptr) return none;
  if (!value->is_array()) wrongKind(key, "a list", *value);
  return value->get_ref<const SceneJson::array_t&>();
}

const SceneJson* SceneFields::object(std::string_view key) const {
  const SceneJson* value = find(key);
  if (value != nullptr && !value->is_object()) wrongKind(key, "an object", *value);
  return value;
}

}  // namespace engine
