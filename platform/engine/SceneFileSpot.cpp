#include "platform/engine/SceneFileSpot.h"

#include <climits>

#include "platform/engine/Excerpt.h"
#include "platform/engine/SceneFileError.h"

namespace engine {

std::string quotedInMessage(std::string_view text) { return "'" + excerpt(text) + "'"; }

SceneFileSpot::SceneFileSpot(std::string file)
    : file_(std::make_shared<const std::string>(std::move(file))), kind_(Kind::top) {}

SceneFileSpot SceneFileSpot::object(std::string_view name, std::string_view from) const {
  return {file_, Kind::object, name, {}, from};
}

SceneFileSpot SceneFileSpot::templateNamed(std::string_view name, std::string_view inFile) const {
  return {file_, Kind::templateNamed, name, inFile, {}};
}

SceneFileSpot SceneFileSpot::placement(std::string_view templateName, std::string_view inObject, std::string_view from) const {
  return {file_, Kind::placement, templateName, inObject, from};
}

SceneFileSpot SceneFileSpot::group(std::string_view name) const {
  SceneFileSpot inside = *this;
  inside.groups_.append(": ").append(name);
  return inside;
}

std::string SceneFileSpot::part() const {
  switch (kind_) {
    case Kind::top: return "the scene";
    case Kind::object: {
      std::string part = "object " + quotedInMessage(name_);
      if (!from_.empty()) part += " (" + from_ + ")";
      return part;
    }
    case Kind::templateNamed:
      return "template " + quotedInMessage(name_) + (in_.empty() ? "" : " in " + quotedInMessage(in_));
    case Kind::placement: {
      std::string part = "the placement of " + (name_.empty() ? std::string("a template") : "template " + quotedInMessage(name_));
      part += in_.empty() ? std::string(" among the scene's objects") : " in object " + quotedInMessage(in_);
      if (!from_.empty()) part += " (" + from_ + ")";
      return part;
    }
  }
  return {};
}

namespace {
// The path is the app's own, but it may still hold what a terminal would act on.
std::string shownPath(std::string_view file) { return excerpt(file, PATH_MAX); }
}  // namespace

std::string SceneFileSpot::message(std::string_view what) const {
  return shownPath(*file_) + ": " + part() + groups_ + ": " + std::string(what);
}

void SceneFileSpot::fail(std::string_view what) const { throw SceneFileError(message(what)); }

void SceneFileSpot::failWhole(std::string_view file, std::string_view what) {
  throw SceneFileError(shownPath(file) + ": " + std::string(what));
}

}  // namespace engine
