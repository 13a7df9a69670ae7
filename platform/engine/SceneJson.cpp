#include "platform/engine/SceneJson.h"

#include <algorithm>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "platform/engine/Excerpt.h"
#include "platform/engine/RegularFile.h"
#include "platform/engine/SceneFileLimits.h"

namespace engine {
namespace {

using scene_file_limits::kDeepestNesting;
using scene_file_limits::kLargestSceneFile;

// The reader's message without its class tag, and with the text it last read (which may be a whole
// megabyte of string) cut to an excerpt.
std::string parseFault(std::string_view what) {
  if (const auto tag = what.find("] "); what.starts_with("[json.exception.") && tag != std::string_view::npos) {
    what.remove_prefix(tag + 2);
  }
  constexpr std::string_view kLastRead = "; last read: '";
  const auto read = what.find(kLastRead);
  if (read == std::string_view::npos) return excerpt(what, 200);
  const std::string_view rest = what.substr(read + kLastRead.size());
  constexpr std::string_view kExpected = "'; expected ";
  const auto expected = rest.rfind(kExpected);
  const std::string_view token = expected == std::string_view::npos ? rest.substr(0, rest.size() - 1) : rest.substr(0, expected);
  std::string fault = excerpt(what.substr(0, read), 200) + "; last read: '" + excerpt(token) + "'";
  if (expected != std::string_view::npos) fault += "; expected " + excerpt(rest.substr(expected + kExpected.size()));
  return fault;
}

// The value built in the one pass the reader makes over the text, with its nesting bounded as it
// goes: the text is lexed once, and a file nested too deep is refused at the level that is one too
// many, before anything inside it is built. It builds without the reader's own callback, which
// would look back over a list each time an object in it ends and so grow with the square of a long
// list. Syntax faults are kept as the reader gives them, whose messages name line and column.
class BoundedBuilder final : public nlohmann::json_sax<SceneJson> {
 public:
  explicit BoundedBuilder(SceneJson& root) : root_(root) {}

  bool tooDeep() const { return tooDeep_; }
  // The reader's message for the first fault, and the byte after which it was found.
  const std::optional<std::string>& fault() const { return fault_; }
  std::size_t faultAt() const { return faultAt_; }

  bool null() override { return place(nullptr); }
  bool boolean(bool value) override { return place(value); }
  bool number_integer(number_integer_t value) override { return place(value); }
  bool number_unsigned(number_unsigned_t value) override { return place(value); }
  bool number_float(number_float_t value, const string_t&) override { return place(value); }
  bool string(string_t& value) override { return place(std::move(value)); }
  bool binary(binary_t& value) override { return place(SceneJson::binary(std::move(value))); }
  // A key written twice in one object would leave only its last value, in silence.
  bool key(string_t& name) override {
    if (!keys_.back().insert(name).second) {
      duplicate_ = name;
      return false;
    }
    member_ = &(*open_.back())[std::move(name)];
    return true;
  }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return enter(SceneJson::value_t::object);
  }
  bool end_object() override {
    keys_.pop_back();
    return leave();
  }
  bool start_array(std::size_t) override { return enter(SceneJson::value_t::array); }
  bool end_array() override { return leave(); }
  const std::optional<std::string>& duplicateKey() const { return duplicate_; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
    faultAt_ = position;
    fault_ = error.what();
    return false;
  }

 private:
  // Where the next value goes: the root, the end of the open list, or the member just named.
  SceneJson* put(SceneJson&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    SceneJson& inside = *open_.back();
    if (inside.is_array()) {
      auto& items = inside.get_ref<SceneJson::array_t&>();
      items.push_back(std::move(value));
      return &items.back();
    }
    *member_ = std::move(value);
    return member_;
  }
  bool place(SceneJson&& value) {
    put(std::move(value));
    return true;
  }
  // A pointer into a list stays good while the list is open: nothing is added to it until the item
  // it points to is closed.
  bool enter(SceneJson::value_t kind) {
    if (open_.size() >= static_cast<std::size_t>(kDeepestNesting)) {
      tooDeep_ = true;
      return false;
    }
    open_.push_back(put(SceneJson(kind)));
    return true;
  }
  bool leave() {
    open_.pop_back();
    return true;
  }

  SceneJson& root_;
  std::vector<SceneJson*> open_;
  SceneJson* member_{nullptr};
  bool tooDeep_{false};
  std::vector<std::set<std::string, std::less<>>> keys_;
  std::optional<std::string> duplicate_;
  std::optional<std::string> fault_;
  std::size_t faultAt_{0};
};

// "line L, column C" of the byte after `position` bytes of the text, as the reader counts them.
std::string lineAndColumn(const std::string& text, std::size_t position) {
  const std::string_view read(text.data(), std::min(position, text.size()));
  const std::size_t lines = static_cast<std::size_t>(std::count(read.begin(), read.end(), '\n'));
  const std::size_t lineStart = read.rfind('\n');
  const std::size_t column = lineStart == std::string_view::npos ? read.size() : read.size() - lineStart - 1;
  return "line " + std::to_string(lines + 1) + ", column " + std::to_string(column);
}

// The file's bytes, or the reason for the message: a regular file of bounded size (RegularFile.h).
struct FileRead {
  std::string text;
  std::string fault;
};

FileRead wholeFile(const std::string& path) {
  auto read = readRegularFile(path, kLargestSceneFile);
  if (auto* text = std::get_if<std::string>(&read)) return {std::move(*text), {}};
  const FileRefused& refused = std::get<FileRefused>(read);
  if (!refused.tooLarge) return {{}, "the file cannot be read: " + refused.reason};
  return {{}, "the file has " + std::to_string(*refused.tooLarge) + " bytes, more than the " +
                  std::to_string(kLargestSceneFile) + " a scene file may have"};
}

}  // namespace

SceneJson readSceneJson(const std::string& path) {
  const FileRead read = wholeFile(path);
  if (!read.fault.empty()) SceneFileSpot::failWhole(path, read.fault);
  SceneJson value;
  BoundedBuilder builder(value);
  if (SceneJson::sax_parse(read.text, &builder, SceneJson::input_format_t::json, true, true)) return value;
  if (builder.tooDeep()) {
    SceneFileSpot::failWhole(path, "lists and objects nest deeper than " + std::to_string(kDeepestNesting) + " levels");
  }
  if (const auto& duplicate = builder.duplicateKey()) {
    SceneFileSpot::failWhole(path, "the key " + quotedInMessage(*duplicate) + " is written twice in one object");
  }
  const std::string& fault = builder.fault().value();
  // A number too large for a double has no place in the reader's own message: it is given here.
  if (fault.find(" at line ") == std::string::npos) {
    SceneFileSpot::failWhole(path, "at " + lineAndColumn(read.text, builder.faultAt()) + ": " + parseFault(fault));
  }
  SceneFileSpot::failWhole(path, parseFault(fault));
}

std::string describeKind(const SceneJson& value) {
  switch (value.type()) {
    case SceneJson::value_t::string: return "a text";
    case SceneJson::value_t::boolean: return "true or false";
    case SceneJson::value_t::number_integer:
    case SceneJson::value_t::number_unsigned: return "a whole number";
    case SceneJson::value_t::number_float: return "a number with a decimal point";
    case SceneJson::value_t::array: return "a list";
    case SceneJson::value_t::object: return "an object";
    default: return "null";
  }
}

std::string shown(const SceneJson& value) {
  // A big list or object is not written out whole only to be cut.
  if (value.is_array() || value.is_object()) return describeKind(value);
  return excerpt(value.dump(-1, ' ', false, SceneJson::error_handler_t::replace));
}

}  // namespace engine
