#include "platform/engine/SceneFile.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// What can only be resolved once every object of the file exists.
struct PendingScript {
  Script* script;
  std::string object;
  Json settings;
};
struct PendingBinding {
  SceneObject* object;
  Json binding;
};

class Builder {
 public:
  Builder(Scene& scene, std::string path, const ScriptRegistry& registry)
      : scene_(scene), path_(std::move(path)), registry_(registry) {}

  void build(const Json& document) {
    if (!document.is_object()) fail("", "the file holds no scene object");
    if (const auto root = document.find("root"); root != document.end()) fill(scene_.root(), *root);
    for (const Json& child : listAt(document, "objects", "")) add(scene_.root(), child);
    for (const auto& pending : scripts_) resolve(pending);
    for (const auto& pending : bindings_) bind(pending);
  }

 private:
  [[noreturn]] void fail(const std::string& object, const std::string& what) const {
    throw SceneFileError(path_ + ": " + (object.empty() ? "" : "object '" + object + "': ") + what);
  }

  const Json& listAt(const Json& node, const char* key, const std::string& object) const {
    static const Json none = Json::array();
    const auto found = node.find(key);
    if (found == node.end()) return none;
    if (!found->is_array()) fail(object, std::string("'") + key + "' must be a list");
    return *found;
  }

  template <class Value>
  Value valueAt(const Json& node, const char* key, Value fallback, const std::string& object) const {
    const auto found = node.find(key);
    if (found == node.end()) return fallback;
    try {
      return found->get<Value>();
    } catch (const Json::exception&) {
      fail(object, std::string("'") + key + "' has the wrong kind of value");
    }
  }

  Color colorAt(const Json& node, const char* key, Color fallback, const std::string& object) const {
    const auto text = valueAt<std::string>(node, key, "", object);
    if (text.empty()) return fallback;
    const auto color = parseHtmlColor(text);
    if (!color) fail(object, "'" + text + "' is not a colour");
    return *color;
  }

  std::vector<float> numbersAt(const Json& node, const char* key, std::size_t least, const std::string& object) const {
    const auto numbers = valueAt<std::vector<float>>(node, key, {}, object);
    if (node.contains(key) && (numbers.size() < least || numbers.size() > 3)) {
      fail(object, std::string("'") + key + "' takes " + std::to_string(least) + " numbers");
    }
    return numbers;
  }

  void add(SceneObject& parent, const Json& node) {
    if (!node.is_object()) fail(parent.name(), "a child that is not an object");
    const std::string name = valueAt<std::string>(node, "name", "", parent.name());
    if (name.empty()) fail(parent.name(), "a child without a name");
    if (scene_.find(name) != nullptr) fail(name, "the name is used twice");
    const auto size = numbersAt(node, "size", 2, name);
    const auto at = numbersAt(node, "at", 2, name);
    SceneObject& object = parent.addChild(name, size.empty() ? Size{} : Size{size[0], size[1]},
                                          at.empty() ? Vec3{} : Vec3{at[0], at[1], at.size() > 2 ? at[2] : 0});
    fill(object, node);
  }

  void fill(SceneObject& object, const Json& node) {
    const std::string& name = object.name();
    static const std::vector<std::string> known{"name",  "size",    "at",     "active",  "image",
                                                "label", "picture", "button", "scripts", "children"};
    for (const auto& [key, value] : node.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) fail(name, "unknown key '" + key + "'");
    }
    if (const auto image = node.find("image"); image != node.end()) {
      Image& added = object.addImage(colorAt(*image, "color", kWhite, name));
      added.setCornerRadius(valueAt<float>(*image, "corner", 0, name));
      const auto fill = valueAt<std::string>(*image, "fill", "", name);
      if (fill == "horizontal") {
        added.setFillMode(FillMode::HorizontalFromLeft);
        added.setFillAmount(valueAt<float>(*image, "amount", 0, name));
      } else if (!fill.empty()) {
        fail(name, "the fill '" + fill + "' is not one of: horizontal");
      }
    }
    if (const auto picture = node.find("picture"); picture != node.end()) {
      Picture& added = object.addPicture(valueAt<std::string>(*picture, "asset", "", name));
      added.setColor(colorAt(*picture, "color", kWhite, name));
      const auto style = valueAt<std::string>(*picture, "style", "plain", name);
      if (style == "skin") {
        added.setStyle(PictureStyle::SkinFigure);
      } else if (style != "plain") {
        fail(name, "the picture style '" + style + "' is not one of: plain, skin");
      }
    }
    if (const auto label = node.find("label"); label != node.end()) {
      TextLabel& added = object.addLabel(valueAt<std::string>(*label, "text", "", name));
      added.setColor(colorAt(*label, "color", kWhite, name));
      const auto align = valueAt<std::string>(*label, "align", "centre", name);
      TextAlignment alignment = TextAlignment::Centre;
      if (align == "start") {
        alignment = TextAlignment::Start;
      } else if (align == "end") {
        alignment = TextAlignment::End;
      } else if (align != "centre") {
        fail(name, "the alignment '" + align + "' is not one of: start, centre, end");
      }
      added.style(valueAt<int>(*label, "size", 28, name), alignment, valueAt<bool>(*label, "bold", false, name));
    }
    if (node.contains("button")) {
      object.addButton();
      for (const Json& binding : listAt(node, "button", name)) bindings_.push_back({&object, binding});
    }
    for (const Json& script : listAt(node, "scripts", name)) place(object, script);
    for (const Json& child : listAt(node, "children", name)) add(object, child);
    // Set last, so that the children are laid out under it whatever its own state.
    object.setActive(valueAt<bool>(node, "active", true, name));
  }

  void place(SceneObject& object, const Json& node) {
    const std::string typeName = valueAt<std::string>(node, "type", "", object.name());
    std::unique_ptr<Script> made = registry_.make(typeName);
    if (!made) fail(object.name(), "no script type named '" + typeName + "'");
    Script& script = object.addScript(std::move(made));
    const std::string id = valueAt<std::string>(node, "id", "", object.name());
    if (!id.empty() && !scriptsById_.emplace(id, &script).second) fail(object.name(), "the script id '" + id + "' is used twice");
    scripts_.push_back({&script, object.name(), node});
  }

  SceneObject& objectNamed(const std::string& name, const std::string& from) const {
    SceneObject* found = scene_.find(name);
    if (found == nullptr) fail(from, "no object named '" + name + "'");
    return *found;
  }

  void resolve(const PendingScript& pending) {
    const ScriptType& type = pending.script->type();
    const std::string& from = pending.object;
    for (const auto& [key, value] : pending.settings.items()) {
      if (key != "type" && key != "id" && key != "refs" && key != "lists" && key != "texts") {
        fail(from, type.name() + ": unknown key '" + key + "'");
      }
    }
    if (const auto refs = pending.settings.find("refs"); refs != pending.settings.end()) {
      for (const auto& [field, target] : refs->items()) {
        const ReferenceEntry* entry = type.reference(field);
        if (entry == nullptr) fail(from, type.name() + " has no reference field '" + field + "'");
        if (!target.is_string()) fail(from, type.name() + "." + field + " takes an object name");
        SceneObject& object = objectNamed(target.get<std::string>(), from);
        if (!carries(object, entry->element)) {
          fail(from, type.name() + "." + field + ": '" + object.name() + "' has no " + std::string(elementName(entry->element)));
        }
        entry->assign(*pending.script, object);
      }
    }
    if (const auto lists = pending.settings.find("lists"); lists != pending.settings.end()) {
      for (const auto& [field, targets] : lists->items()) {
        const ReferenceListEntry* entry = type.referenceList(field);
        if (entry == nullptr) fail(from, type.name() + " has no list '" + field + "'");
        if (!targets.is_array()) fail(from, type.name() + "." + field + " takes a list of object names");
        std::vector<SceneObject*> objects;
        for (const Json& target : targets) {
          if (!target.is_string()) fail(from, type.name() + "." + field + " takes a list of object names");
          SceneObject& object = objectNamed(target.get<std::string>(), from);
          if (!carries(object, entry->element)) {
            fail(from, type.name() + "." + field + ": '" + object.name() + "' has no " + std::string(elementName(entry->element)));
          }
          objects.push_back(&object);
        }
        entry->assign(*pending.script, objects);
      }
    }
    if (const auto texts = pending.settings.find("texts"); texts != pending.settings.end()) {
      for (const auto& [field, value] : texts->items()) {
        const TextSettingEntry* entry = type.textSetting(field);
        if (entry == nullptr) fail(from, type.name() + " has no text setting '" + field + "'");
        if (!value.is_string()) fail(from, type.name() + "." + field + " takes a text");
        if (!entry->assign(*pending.script, value.get<std::string>())) {
          fail(from, type.name() + "." + field + " does not take '" + value.get<std::string>() + "'");
        }
      }
    }
  }

  void bind(const PendingBinding& pending) {
    const std::string& from = pending.object->name();
    const Json& binding = pending.binding;
    if (!binding.is_object()) fail(from, "a button binding must be an object");
    const std::string id = valueAt<std::string>(binding, "script", "", from);
    const auto found = scriptsById_.find(id);
    if (found == scriptsById_.end()) fail(from, "the button names the script id '" + id + "', which this file does not have");
    Script& target = *found->second;
    const std::string handler = valueAt<std::string>(binding, "handler", "", from);
    const HandlerEntry* entry = target.type().handler(handler);
    if (entry == nullptr) fail(from, target.type().name() + " has no handler '" + handler + "'");
    HandlerArg argument;
    if (const auto arg = binding.find("arg"); arg != binding.end()) {
      if (arg->is_string()) {
        argument = &objectNamed(arg->get<std::string>(), from);
      } else if (arg->is_number_integer()) {
        argument = arg->get<int>();
      } else {
        fail(from, "the argument of " + handler + " must be an object name or a whole number");
      }
    }
    if (entry->argument != kindOf(argument)) {
      fail(from, target.type().name() + "." + handler + " is bound with the wrong kind of argument");
    }
    pending.object->button()->bind(target, handler, argument);
  }

  Scene& scene_;
  std::string path_;
  const ScriptRegistry& registry_;
  std::vector<PendingScript> scripts_;
  std::vector<PendingBinding> bindings_;
  std::map<std::string, Script*> scriptsById_;
};

}  // namespace

void layOutFromFile(Scene& scene, const std::string& path, const ScriptRegistry& registry) {
  std::ifstream file(path);
  if (!file) throw SceneFileError(path + ": the scene file cannot be read");
  std::stringstream text;
  text << file.rdbuf();
  Json document;
  try {
    document = Json::parse(text.str(), nullptr, true, true);
  } catch (const Json::parse_error& error) {
    throw SceneFileError(path + ": " + error.what());
  }
  Builder(scene, path, registry).build(document);
}

SceneLayout sceneFileLayout(std::string path, const ScriptRegistry& registry) {
  return [path = std::move(path), &registry](Scene& scene) { layOutFromFile(scene, path, registry); };
}

}  // namespace engine
