#include "platform/engine/SceneFileSpot.h"

#include <climits>

#include "platform/engine/Excerpt.h"
#include "platform/engine/SceneFileError.h"

namespace engine {

std::string quotedInMessage(std::string_view text) { return "'" + excerpt(text) + "'"; }

SceneFileSpot::SceneFileSpot(std::string file) : file_(std::move(file)), part_("the scene") {}

SceneFileSpot SceneFileSpot::object(std::string_view name, std::string_view from) const {
  std::string part = "object " + quotedInMessage(name);
  if (!from.empty()) part += " (" + std::string(from) + ")";
  return {file_, std::move(part)};
}

SceneFileSpot SceneFileSpot::templateNamed(std::string_view name, std::string_view inFile) const {
  return {file_, "template " + quotedInMessage(name) + (inFile.empty() ? "" : " in " + quotedInMessage(inFile))};
}

SceneFileSpot SceneFileSpot::placement(std::string_view templateName, std::string_view inObject, std::string_view from) const {
  std::string part = "the placement of " + (templateName.empty() ? std::string("a template") : "template " + quotedInMessage(templateName));
  part += inObject.empty() ? std::string(" among the scene's objects") : " in object " + quotedInMessage(inObject);
  if (!from.empty()) part += " (" + std::string(from) + ")";
  return {file_, std::move(part)};
}

SceneFileSpot SceneFileSpot::group(std::string_view name) const { return {file_, part_ + ": " + std::string(name)}; }

namespace {
// The path is the app's own, but it may still hold what a terminal would act on.
std::string shownPath(std::string_view file) { return excerpt(file, PATH_MAX); }
}  // namespace

std::string SceneFileSpot::message(std::string_view what) const {
  return shownPath(file_) + ": " + part_ + ": " + std::string(what);
}

void SceneFileSpot::fail(std::string_view what) const { throw SceneFileError(message(what)); }

void SceneFileSpot::failWhole(std::string_view file, std::string_view what) {
  throw SceneFileError(shownPath(file) + ": " + std::string(what));
}

}  // namespace engine
