#include "platform/engine/TemplateFilling.h"

#include <algorithm>

#include "platform/engine/SceneFileLimits.h"

namespace engine {
namespace {

using scene_file_limits::kDeepestNesting;
using scene_file_limits::kLongestFilledText;
using scene_file_limits::kMostFilledValues;

int nestingOf(const SceneJson& value) {
  int deepest = 0;
  if (value.is_array() || value.is_object()) {
    for (const auto& item : value) deepest = std::max(deepest, nestingOf(item));
    ++deepest;
  }
  return deepest;
}

class Filling {
 public:
  Filling(const TemplateArguments& arguments, const SceneFileSpot& spot, std::string_view missing, FillingBudget& budget)
      : arguments_(arguments), spot_(spot), missing_(missing), budget_(budget) {}

  SceneJson of(const SceneJson& value, int depth) const {
    if (depth >= kDeepestNesting) nestedTooDeep();
    if (value.is_string()) return ofText(value.get_ref<const std::string&>(), depth);
    budget_.take(1, spot_);
    if (value.is_array()) {
      SceneJson filled = SceneJson::array();
      for (const auto& item : value) filled.push_back(of(item, depth + 1));
      return filled;
    }
    if (value.is_object()) {
      SceneJson filled = SceneJson::object();
      for (const auto& [key, item] : value.items()) filled[key] = of(item, depth + 1);
      return filled;
    }
    return value;
  }

 private:
  [[noreturn]] void nestedTooDeep() const {
    spot_.fail("its values nest deeper than " + std::to_string(kDeepestNesting) + " levels");
  }

  const SceneJson& argument(std::string_view name) const {
    const auto found = arguments_.find(name);
    if (found == arguments_.end()) spot_.fail("'${" + std::string(name) + "}' " + std::string(missing_));
    return found->second;
  }

  SceneJson ofText(const std::string& text, int depth) const {
    // A text without parameters is copied at every placement too, so it counts as a filled one does.
    if (text.find("${") == std::string::npos) {
      budget_.take(text.size(), spot_);
      return text;
    }
    if (text.starts_with("${") && text.find('}') == text.size() - 1) {
      const SceneJson& whole = argument(std::string_view(text).substr(2, text.size() - 3));
      if (depth + nestingOf(whole) > kDeepestNesting) nestedTooDeep();
      charge(whole);
      return whole;
    }
    std::string filled;
    std::size_t from = 0;
    for (auto start = text.find("${"); start != std::string::npos; start = text.find("${", from)) {
      const auto end = text.find('}', start);
      if (end == std::string::npos) spot_.fail("the text " + quotedInMessage(text) + " has a '${' without its '}'");
      const std::string_view name = std::string_view(text).substr(start + 2, end - start - 2);
      const SceneJson& value = argument(name);
      filled.append(text, from, start - from);
      if (value.is_string()) {
        filled += value.get_ref<const std::string&>();
      } else if (value.is_number()) {
        filled += value.dump();
      } else {
        spot_.fail("'${" + std::string(name) + "}' stands inside a text, so it takes a text or a number, not " + describeKind(value));
      }
      from = end + 1;
      if (filled.size() > kLongestFilledText) textTooLong();
    }
    filled.append(text, from);
    if (filled.size() > kLongestFilledText) textTooLong();
    budget_.take(filled.size(), spot_);
    return filled;
  }

  [[noreturn]] void textTooLong() const {
    spot_.fail("a text its parameters fill in is longer than " + std::to_string(kLongestFilledText) + " bytes");
  }

  // A whole argument copied in counts what it holds, and the counting stops as soon as the budget
  // is spent.
  void charge(const SceneJson& value) const {
    if (value.is_string()) {
      budget_.take(value.get_ref<const std::string&>().size(), spot_);
      return;
    }
    budget_.take(1, spot_);
    if (value.is_array() || value.is_object()) {
      for (const auto& item : value) charge(item);
    }
  }

  const TemplateArguments& arguments_;
  const SceneFileSpot& spot_;
  std::string_view missing_;
  FillingBudget& budget_;
};

}  // namespace

void FillingBudget::take(std::size_t values, const SceneFileSpot& spot) {
  if (values > left_) {
    left_ = 0;
    spot.fail("the scene's templates make more than " + std::to_string(kMostFilledValues) +
              " values and text bytes in all (a template that doubles what it is given?)");
  }
  left_ -= values;
}

SceneJson filledIn(const SceneJson& value, const TemplateArguments& arguments, const SceneFileSpot& spot,
                   std::string_view missing, FillingBudget& budget) {
  return Filling(arguments, spot, missing, budget).of(value, 0);
}

}  // namespace engine
