#include "platform/engine/SceneFile.h"

#include <climits>
#include <map>
#include <vector>

#include "platform/engine/SceneFields.h"
#include "platform/engine/SceneFileLimits.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneTemplates.h"

namespace engine {
namespace {

using scene_file_limits::kLargestExtent;
using scene_file_limits::kLargestFontSize;

constexpr NumberRange kExtent{0, kLargestExtent};
constexpr NumberRange kOffset{-kLargestExtent, kLargestExtent};
constexpr NumberRange kFraction{0, 1};
constexpr NumberRange kUnits{0, kLargestExtent};

// What can only be resolved once every object of the file exists.
struct PendingScript {
  Script* script;
  SceneObject* object;
  const SceneJson* settings;
};
struct PendingBinding {
  SceneObject* object;
  const SceneJson* binding;
};
// An element whose colour the file gives by a palette entry's name, in the order of the file.
struct PaletteUse {
  SceneObject* object;
  ElementKind element;
  std::string entry;
};

class Builder {
 public:
  Builder(Scene& scene, const std::string& path, const ScriptRegistry& registry, const Palette& palette,
          ExpandedScene expanded)
      : scene_(scene), top_(path), registry_(registry), palette_(palette), expanded_(std::move(expanded)) {}

  void build() {
    const SceneFields fields(expanded_.document, top_, "the file", {"scene", "templates", "root", "objects"});
    const auto number = fields.wholeNumber("scene", INT_MIN, INT_MAX);
    if (!number) top_.fail("'scene' is missing: the number the build gives this file");
    if (*number != scene_.buildNumber()) {
      top_.fail("'scene' is " + std::to_string(*number) + ", but the build gives this file the number " +
                std::to_string(scene_.buildNumber()));
    }
    if (const SceneJson* root = fields.object("root")) {
      const SceneFields rootFields(*root, top_.group("root"), "'root'",
                                   {"image", "label", "picture", "button", "mirror", "scripts", "children"});
      fill(scene_.root(), rootFields);
    }
    for (const SceneJson& child : fields.list("objects")) add(scene_.root(), child, top_);
    for (const auto& pending : scripts_) resolve(pending);
    for (const auto& pending : bindings_) bind(pending);
  }

 private:
  // An object's place in messages, with the template that wrote it, if one did.
  SceneFileSpot spotOf(const std::string& name) const {
    const auto origin = expanded_.objectOrigins.find(name);
    return top_.object(name, origin == expanded_.objectOrigins.end() ? std::string_view() : origin->second);
  }
  SceneFileSpot spotOf(const SceneObject& object) const {
    return &object == &scene_.root() ? top_.group("root") : spotOf(object.name());
  }

  void add(SceneObject& parent, const SceneJson& node, const SceneFileSpot& parentSpot) {
    if (!node.is_object()) parentSpot.fail("a child must be an object, not " + describeKind(node));
    const auto nameValue = node.find("name");
    if (nameValue == node.end() || !nameValue->is_string() || nameValue->get_ref<const std::string&>().empty()) {
      parentSpot.fail("a child without a name: 'name' takes a text that is not empty");
    }
    const std::string& name = nameValue->get_ref<const std::string&>();
    if (scene_.find(name) != nullptr) spotOf(name).fail("the name is used twice");
    const SceneFields fields(node, spotOf(name), "",
                             {"name", "size", "at", "active", "clip", "units", "image", "label", "picture", "button",
                              "mirror", "scripts", "children"});
    const auto size = fields.numbers("size", 2, 2, kExtent);
    const auto at = fields.numbers("at", 2, 3, kOffset);
    SceneObject& object = parent.addChild(name, size.empty() ? Size{} : Size{size[0], size[1]},
                                          at.empty() ? Vec3{} : Vec3{at[0], at[1], at.size() > 2 ? at[2] : 0});
    if (fields.flag("clip").value_or(false)) object.setClipping(Clipping::Children);
    if (const auto units = fields.numbers("units", 2, 2, kUnits); !units.empty()) object.setChildUnits({units[0], units[1]});
    fill(object, fields);
    // Set last, so that the children are laid out under it whatever its own state.
    object.setActive(fields.flag("active").value_or(true));
  }

  // A palette entry's name first, then a colour text; a named entry is remembered with its element.
  Color colorOf(const SceneFields& fields, SceneObject& object, ElementKind element) {
    const auto color = colorAt(fields, "color");
    if (!color) return kWhite;
    if (const auto text = fields.text("color"); palette_.find(*text)) paletteUses_.push_back({&object, element, std::string(*text)});
    return *color;
  }

  // The colour a key names, from the palette or written out; none where the key is absent.
  std::optional<Color> colorAt(const SceneFields& fields, std::string_view key) const {
    const auto text = fields.text(key);
    if (!text) return std::nullopt;
    if (const auto named = palette_.find(*text)) return *named;
    const auto color = parseHtmlColor(*text);
    if (!color) {
      const std::string entries = palette_.entries().empty() ? "" : "an entry of the palette (" + palette_.names() + ") or ";
      fields.spot().fail(quotedInMessage(key) + " takes " + entries + "a colour such as \"#RRGGBB\", not " + quotedInMessage(*text));
    }
    return *color;
  }

  template <class Choice>
  static Choice choiceOf(const SceneFields& fields, std::string_view key, Choice fallback,
                         std::initializer_list<std::pair<std::string_view, Choice>> choices) {
    const auto text = fields.text(key);
    if (!text) return fallback;
    std::string names;
    for (const auto& [name, choice] : choices) {
      if (*text == name) return choice;
      names += (names.empty() ? "" : ", ") + std::string(name);
    }
    fields.spot().fail(quotedInMessage(key) + " takes one of " + names + ", not " + quotedInMessage(*text));
  }

  static Touch touchOf(const SceneFields& fields) {
    return choiceOf(fields, "touch", Touch::Blocks, {{"blocks", Touch::Blocks}, {"passes", Touch::PassesThrough}});
  }

  void fill(SceneObject& object, const SceneFields& fields) {
    const SceneFileSpot& spot = fields.spot();
    if (!fields.flag("mirror").value_or(true)) object.setMirroring(Mirroring::Never);
    if (const SceneJson* node = fields.object("image")) {
      const SceneFields image(*node, spot.group("image"), "", {"color", "edge", "corner", "fill", "amount", "touch", "animation"});
      Image& added = object.addImage(colorOf(image, object, ElementKind::Image));
      if (const auto edge = colorAt(image, "edge")) added.setEdgeColor(*edge);
      added.setTouch(touchOf(image));
      added.setAnimation(choiceOf(image, "animation", Animation::None, {{"dots", Animation::LoadingDots}}));
      added.setCornerRadius(image.number("corner", kExtent).value_or(0));
      if (choiceOf(image, "fill", FillMode::None, {{"horizontal", FillMode::HorizontalFromStart}}) != FillMode::None) {
        added.setFillMode(FillMode::HorizontalFromStart);
        added.setFillAmount(image.number("amount", kFraction).value_or(0));
      } else if (image.has("amount")) {
        image.spot().fail("'amount' is the part of a bar that is filled, so it needs \"fill\"");
      }
    }
    if (const SceneJson* node = fields.object("picture")) {
      const SceneFields picture(*node, spot.group("picture"), "", {"asset", "color", "style", "touch"});
      Picture& added = object.addPicture(picture.requiredText("asset"));
      added.setTouch(touchOf(picture));
      added.setColor(colorOf(picture, object, ElementKind::Picture));
      added.setStyle(choiceOf(picture, "style", PictureStyle::Plain,
                              {{"plain", PictureStyle::Plain}, {"pixel", PictureStyle::PixelArt}, {"skin", PictureStyle::SkinFigure}}));
    }
    if (const SceneJson* node = fields.object("label")) {
      const SceneFields label(*node, spot.group("label"), "", {"text", "color", "size", "align", "bold"});
      TextLabel& added = object.addLabel(label.text("text").value_or(""));
      added.setColor(colorOf(label, object, ElementKind::Label));
      const auto alignment = choiceOf(label, "align", TextAlignment::Centre,
                                      {{"start", TextAlignment::Start},
                                       {"centre", TextAlignment::Centre},
                                       {"end", TextAlignment::End},
                                       {"layout-start", TextAlignment::LayoutStart}});
      added.style(label.wholeNumber("size", 1, kLargestFontSize).value_or(28), alignment, label.flag("bold").value_or(false));
    }
    if (fields.has("button")) {
      object.addButton();
      for (const SceneJson& binding : fields.list("button")) bindings_.push_back({&object, &binding});
    }
    for (const SceneJson& script : fields.list("scripts")) place(object, script, spot);
    for (const SceneJson& child : fields.list("children")) add(object, child, spot);
  }

  void place(SceneObject& object, const SceneJson& node, const SceneFileSpot& spot) {
    const SceneFields fields(node, spot.group("scripts"), "a script", {"type", "id", "refs", "lists", "texts"});
    const std::string typeName = fields.requiredText("type");
    std::unique_ptr<Script> made = registry_.make(typeName);
    if (!made) fields.spot().fail("no script type named " + quotedInMessage(typeName));
    Script& script = object.addScript(std::move(made));
    if (const auto id = fields.text("id"); id && !scriptsById_.emplace(*id, &script).second) {
      fields.spot().fail("the script id " + quotedInMessage(*id) + " is used twice");
    }
    scripts_.push_back({&script, &object, &node});
  }

  SceneObject& objectNamed(const SceneJson& target, const SceneFileSpot& spot, const std::string& field) const {
    if (!target.is_string()) spot.fail(field + " takes an object name, not " + describeKind(target));
    SceneObject* found = scene_.find(target.get_ref<const std::string&>());
    if (found == nullptr) spot.fail(field + ": no object named " + quotedInMessage(target.get_ref<const std::string&>()));
    return *found;
  }

  static void expectElement(const SceneObject& object, ElementKind element, const SceneFileSpot& spot, const std::string& field) {
    if (!carries(object, element)) {
      spot.fail(field + ": " + quotedInMessage(object.name()) + " has no " + std::string(elementName(element)));
    }
  }

  void resolve(const PendingScript& pending) {
    const ScriptType& type = pending.script->type();
    const SceneFileSpot spot = spotOf(*pending.object);
    const SceneFields fields(*pending.settings, spot, "a script", {"type", "id", "refs", "lists", "texts"});
    if (const SceneJson* refs = fields.object("refs")) {
      for (const auto& [field, target] : refs->items()) {
        const ReferenceEntry* entry = type.reference(field);
        if (entry == nullptr) spot.fail(type.name() + " has no reference field " + quotedInMessage(field));
        const std::string named = type.name() + "." + field;
        SceneObject& object = objectNamed(target, spot, named);
        expectElement(object, entry->element, spot, named);
        entry->assign(*pending.script, object);
      }
    }
    // A script reads its references from its first step on: one left unset is a fault of the file
    // here, rather than a crash when the script first runs.
    for (const ReferenceEntry& entry : type.references()) {
      if (entry.required && entry.objectOf(*pending.script) == nullptr) {
        spot.fail(type.name() + " needs its reference " + quotedInMessage(entry.name) + " set in \"refs\"");
      }
    }
    if (const SceneJson* lists = fields.object("lists")) {
      for (const auto& [field, targets] : lists->items()) {
        const ReferenceListEntry* entry = type.referenceList(field);
        if (entry == nullptr) spot.fail(type.name() + " has no list " + quotedInMessage(field));
        const std::string named = type.name() + "." + field;
        entry->assign(*pending.script, targets.is_object() ? objectsColoured(targets, entry->element, spot, named)
                                                           : objectsNamed(targets, entry->element, spot, named));
      }
    }
    if (const SceneJson* texts = fields.object("texts")) {
      for (const auto& [field, value] : texts->items()) {
        const TextSettingEntry* entry = type.textSetting(field);
        if (entry == nullptr) spot.fail(type.name() + " has no text setting " + quotedInMessage(field));
        const std::string named = type.name() + "." + field;
        if (!value.is_string()) spot.fail(named + " takes a text, not " + describeKind(value));
        if (!entry->assign(*pending.script, value.get<std::string>())) {
          spot.fail(named + " does not take " + quotedInMessage(value.get_ref<const std::string&>()));
        }
      }
    }
  }

  std::vector<SceneObject*> objectsNamed(const SceneJson& targets, ElementKind element, const SceneFileSpot& spot,
                                         const std::string& named) const {
    if (!targets.is_array()) {
      spot.fail(named + " takes a list of object names, or {\"colored\": ENTRY}, not " + describeKind(targets));
    }
    std::vector<SceneObject*> objects;
    for (const SceneJson& target : targets) {
      SceneObject& object = objectNamed(target, spot, named);
      expectElement(object, element, spot, named);
      objects.push_back(&object);
    }
    return objects;
  }

  // {"colored": ENTRY}: every element of the list's kind whose colour the file gives as that entry of
  // the palette, in the order of the file.
  std::vector<SceneObject*> objectsColoured(const SceneJson& targets, ElementKind element, const SceneFileSpot& spot,
                                            const std::string& named) const {
    const auto entry = targets.find("colored");
    if (targets.size() != 1 || entry == targets.end() || !entry->is_string()) {
      spot.fail(named + " takes a list of object names, or {\"colored\": ENTRY}, not " + shown(targets));
    }
    const std::string& name = entry->get_ref<const std::string&>();
    if (!palette_.find(name)) {
      spot.fail(named + ": " + quotedInMessage(name) + " is no entry of the palette (" + palette_.names() + ")");
    }
    std::vector<SceneObject*> objects;
    for (const PaletteUse& use : paletteUses_) {
      if (use.element == element && use.entry == name) objects.push_back(use.object);
    }
    return objects;
  }

  void bind(const PendingBinding& pending) {
    const SceneFileSpot spot = spotOf(*pending.object);
    const SceneFields fields(*pending.binding, spot.group("button"), "a binding", {"script", "handler", "arg"});
    const std::string id = fields.requiredText("script");
    const auto found = scriptsById_.find(id);
    if (found == scriptsById_.end()) {
      spot.fail("the button names the script id " + quotedInMessage(id) + ", which this file does not have");
    }
    Script& target = *found->second;
    const std::string handler = fields.requiredText("handler");
    const HandlerEntry* entry = target.type().handler(handler);
    if (entry == nullptr) spot.fail(target.type().name() + " has no handler " + quotedInMessage(handler));
    const std::string named = target.type().name() + "." + handler;
    HandlerArg argument;
    if (fields.has("arg")) {
      const SceneJson& arg = pending.binding->at("arg");
      if (arg.is_string()) {
        argument = &objectNamed(arg, spot, named);
      } else if (arg.is_number_integer()) {
        argument = *fields.wholeNumber("arg", INT_MIN, INT_MAX);
      } else {
        spot.fail("the argument of " + named + " must be an object name or a whole number, not " + describeKind(arg));
      }
    }
    if (entry->argument != kindOf(argument)) spot.fail(named + " is bound with the wrong kind of argument");
    pending.object->button()->bind(target, handler, argument);
  }

  Scene& scene_;
  SceneFileSpot top_;
  const ScriptRegistry& registry_;
  const Palette& palette_;
  ExpandedScene expanded_;
  std::vector<PaletteUse> paletteUses_;
  std::vector<PendingScript> scripts_;
  std::vector<PendingBinding> bindings_;
  std::map<std::string, Script*, std::less<>> scriptsById_;
};

}  // namespace

void layOutFromFile(Scene& scene, const std::string& path, const ScriptRegistry& registry, const Palette& palette) {
  Builder(scene, path, registry, palette, expandTemplates(readSceneJson(path), path)).build();
}

SceneLayout sceneFileLayout(std::string path, const ScriptRegistry& registry, PaletteSource palette) {
  return [path = std::move(path), &registry, palette = std::move(palette)](Scene& scene) {
    layOutFromFile(scene, path, registry, palette ? palette() : Palette{});
  };
}

}  // namespace engine
