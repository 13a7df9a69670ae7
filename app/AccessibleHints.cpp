/*
 * Supplies the screen-reader host with two functions: one finds the panel or dialog in front and
 * its title, the other gives a single object a name, description or role. Both recognise objects
 * by their scene names, such as s7 or mod2Screen1, so renaming an object in the scene takes its
 * hint away. Captions are read at each call and not stored.
 */
#include "app/AccessibleHints.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string>

#include "app/Panel.h"
#include "captions/Captions.h"
#include "catalog/ModConfig.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "skins/ScrollImage.h"

namespace app {
namespace {

// In a scene with any other build number, front returns an empty result without looking for
// panels.
constexpr int kMainScene = 2;
constexpr int kScreenshotsPerMod = 2;

const engine::SceneObject* shown(const engine::Scene& scene, const std::string& name) {
  const engine::SceneObject* object = scene.find(name);
  // An object that is active itself but lies under an inactive parent counts as hidden. Missing
  // and hidden objects both give null.
  return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

// The mod's name as its cards and page show it (SetSelectModName).
std::string modTitle(int mod) {
  const std::array<std::pair<std::string_view, std::string_view>, 3> names{
      {{ModConfig::ModName1, ModConfig::ModName1EN}, {ModConfig::ModName2, ModConfig::ModName2EN},
       {ModConfig::ModName3, ModConfig::ModName3EN}}};
  // The mod number must be 1 to 3, as it is not checked here; the screenshot pattern in hint
  // admits only those digits.
  const auto& [shownAs, english] = names[static_cast<std::size_t>(mod - 1)];
  // A configured name of "1" is a marker for using the English name instead.
  return std::string(shownAs == "1" ? english : shownAs);
}

std::string replaced(std::string text, std::string_view field, const std::string& value) {
  // Only the first occurrence is replaced, and a caption without the field passes through
  // unchanged, so a translation may leave a field out.
  if (const auto at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
  return text;
}

std::string screenshotDescription(int mod, int number) {
  std::string text(captions::screenshotOf.now());
  text = replaced(std::move(text), "{mod}", modTitle(mod));
  text = replaced(std::move(text), "{n}", std::to_string(number));
  return replaced(std::move(text), "{count}", std::to_string(kScreenshotsPerMod));
}

bool movable(const engine::SceneObject& object) {
  return std::ranges::any_of(object.scripts(), [](const auto& script) { return dynamic_cast<const ScrollImage*>(script.get()) != nullptr; });
}

host::AccessibleFront front(const engine::Scene& scene) {
  if (scene.buildNumber() != kMainScene) return {};
  host::AccessibleFront front;
  front.notices = {scene.find("toast"), scene.find("skinToast")};
  // The rating prompt and the screenshot viewer are tested before the panels, so that a dialog
  // wins over a panel still active behind it.
  if (const auto* prompt = shown(scene, "ratingWindow")) {
    front.frame = prompt;
    front.title = scene.find("ratingQuestion");
    return front;
  }
  if (const auto* viewer = shown(scene, "screenViewer")) {
    front.frame = viewer;
    front.title = scene.find("screenViewerTitle");
    return front;
  }
  // If several panels are active, the lowest number wins: with s3 and s7 both shown, s3 is the
  // front and s3Title its title.
  for (int panel = 1; panel <= kPanelCount; ++panel) {
    const std::string name = "s" + std::to_string(panel);
    const auto* object = shown(scene, name);
    if (object == nullptr) continue;
    front.frame = object;
    // The start and home panels carry the app's name where the others have a title.
    const auto role = static_cast<Panel>(panel);
    front.title = scene.find(role == Panel::start ? "startName" : role == Panel::home ? "homeName" : name + "Title");
    return front;
  }
  // With no panel active the result still carries the notices, only without a frame or title.
  return front;
}

host::AccessibleHint hint(const engine::SceneObject& object) {
  host::AccessibleHint hint;
  const std::string& name = object.name();
  // The patterns are static because hint runs for single objects and compiling a pattern is slow.
  // The whole name must match: mod2Screen1Large gives mod 2 and screenshot 1.
  static const std::regex screenshot("mod([1-3])Screen([1-2])(Large)?");
  // A plain star and the lit one drawn over it in its place (star4, star44) give the same rating.
  static const std::regex star("star([1-5])\\1?");
  // The tests run in order and the first that fits decides; an object that fits none keeps the
  // default hint.
  if (std::smatch match; std::regex_match(name, match, screenshot)) {
    hint.description = screenshotDescription(std::stoi(match[1].str()), std::stoi(match[2].str()));
    // Its name too: the viewer's count below the large one ("1 / 2") says less than the description.
    hint.name = hint.description;
  } else if (movable(object)) {
    hint.role = host::AccessibleRole::MovablePicture;
    static const std::regex figure("skin([1-5])Figure");
    if (std::smatch skinMatch; std::regex_match(name, skinMatch, figure)) {
      // The digit in the object's name selects the caption: skin3Figure reads skin3. If there is
      // no such caption, the name stays unset and only the role is given.
      const catalog::LocalizedText* skin = captions::named("skin" + skinMatch[1].str());
      if (skin != nullptr) hint.name = std::string(skin->now());
    }
  } else if (std::smatch starMatch; std::regex_match(name, starMatch, star)) {
    if (const catalog::LocalizedText* rating = captions::named("stars" + starMatch[1].str())) hint.name = std::string(rating->now());
  } else if (name.ends_with("BackArrow")) {
    hint.name = std::string(captions::back.now());
  } else if (name == "homePolicy" || name == "ratingMarket") {
    // Each opens an address outside the app.
    hint.role = host::AccessibleRole::Link;
  }
  return hint;
}

}  // namespace

host::AccessibleHints accessibleHints() { return {.front = front, .hint = hint}; }

}  // namespace app
