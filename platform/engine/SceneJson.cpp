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

// Whether the text nests deeper than a scene file may, found in one pass over it, before any value
// is built: the reader's own callback would look back over a list each time an object in it ends,
// which grows with the square of a long list. Syntax faults are left to the reader, whose messages
// name line and column.
class NestingCheck final : public nlohmann::json_sax<SceneJson> {
 public:
  bool tooDeep() const { return tooDeep_; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // A key written twice in one object would leave only its last value, in silence.
  bool key(string_t& name) override {
    if (keys_.back().insert(name).second) return true;
    duplicate_ = name;
    return false;
  }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return enter();
  }
  bool end_object() override {
    keys_.pop_back();
    return leave();
  }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  const std::optional<std::string>& duplicateKey() const { return duplicate_; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
    faultAt_ = position;
    fault_ = error.what();
    return false;
  }
  // The reader's message for the first fault, and the byte after which it was found.
  const std::optional<std::string>& fault() const { return fault_; }
  std::size_t faultAt() const { return faultAt_; }

 private:
  bool enter() {
    if (depth_ >= kDeepestNesting) {
      tooDeep_ = true;
      return false;
    }
    ++depth_;
    return true;
  }
  bool leave() {
    --depth_;
    return true;
  }

  int depth_{0};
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
  NestingCheck nesting;
  SceneJson::sax_parse(read.text, &nesting, SceneJson::input_format_t::json, true, true);
  if (nesting.tooDeep()) {
    SceneFileSpot::failWhole(path, "lists and objects nest deeper than " + std::to_string(kDeepestNesting) + " levels");
  }
  if (const auto& duplicate = nesting.duplicateKey()) {
    SceneFileSpot::failWhole(path, "the key " + quotedInMessage(*duplicate) + " is written twice in one object");
  }
  // A number too large for a double has no place in the reader's own message: it is given here.
  if (const auto& fault = nesting.fault(); fault && fault->find(" at line ") == std::string::npos) {
    SceneFileSpot::failWhole(path, "at " + lineAndColumn(read.text, nesting.faultAt()) + ": " + parseFault(*fault));
  }
  try {
    return SceneJson::parse(read.text, nullptr, true, true);
  } catch (const SceneJson::exception& error) {
    SceneFileSpot::failWhole(path, parseFault(error.what()));
  }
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
