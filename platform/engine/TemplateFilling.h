// A template's value with its parameters filled in, "${NAME}" by the argument of that name: a text
// that is nothing but one takes the argument whole, whatever it is; inside a longer text an argument
// must be a text or a number. What it makes nests no deeper than a scene file may, no filled text is
// longer than a bound, and what all the fillings of one scene make is bounded too.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/SceneFileSpot.h"
#include "platform/engine/SceneJson.h"

namespace engine {

using TemplateArguments = std::map<std::string, SceneJson, std::less<>>;

// What the fillings of one scene may still make: a text counts its bytes, any other value one.
class FillingBudget {
 public:
  explicit FillingBudget(std::size_t values) : left_(values) {}
  // Takes `values` from what is left, or fails at `spot` when not that much is left.
  void take(std::size_t values, const SceneFileSpot& spot);

 private:
  std::size_t left_;
};

// `missing` ends the message about a "${NAME}" that the arguments do not have.
SceneJson filledIn(const SceneJson& value, const TemplateArguments& arguments, const SceneFileSpot& spot,
                   std::string_view missing, FillingBudget& budget);

}  // namespace engine
