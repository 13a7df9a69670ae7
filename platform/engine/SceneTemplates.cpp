#include "platform/engine/SceneTemplates.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/SceneFields.h"
#include "platform/engine/SceneFileError.h"
#include "platform/engine/SceneFileLimits.h"
#include "platform/engine/TemplateFilling.h"

namespace engine {
namespace {

using scene_file_limits::kDeepestObjects;
using scene_file_limits::kDeepestPlacements;
using scene_file_limits::kMostObjects;
using scene_file_limits::kMostTemplateFileBytes;

struct Template {
  std::string name;
  SceneFileSpot spot;
  // The template file's own JSON, when it has one; the inline ones point into the scene's document.
  std::shared_ptr<const SceneJson> file;
  const SceneJson* parameters{nullptr};
  const SceneJson* object{nullptr};
};

enum class Placed { AsObject, AsScript };

bool isParameterName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool allObjects(const SceneJson& list) {
  return std::all_of(list.begin(), list.end(), [](const SceneJson& item) { return item.is_object(); });
}

// The template's value with the placement's laid over it: objects key by key, lists of objects
// (children, scripts, bindings) extended, anything else replaced.
SceneJson laidOver(SceneJson base, const SceneJson& over) {
  if (base.is_object() && over.is_object()) {
    for (const auto& [key, value] : over.items()) {
      const auto found = base.find(key);
      base[key] = found == base.end() ? value : laidOver(std::move(*found), value);
    }
    return base;
  }
  if (base.is_array() && over.is_array() && allObjects(base) && allObjects(over)) {
    for (const auto& item : over) base.push_back(item);
    return base;
  }
  return over;
}

// A template file lies in the folder of the file that names it or below, named by a relative path
// without "..", and is there once its links are followed: a scene file cannot make the app read
// what lies elsewhere on the machine.
std::filesystem::path insideFolder(const std::filesystem::path& folder, const std::string& written, const SceneFileSpot& spot) {
  const std::filesystem::path relative(written);
  const bool climbs = std::ranges::any_of(relative, [](const std::filesystem::path& part) { return part == ".."; });
  if (written.empty() || relative.is_absolute() || climbs) {
    spot.fail("a template file is named by a path inside the scene's folder, without '..', not " + quotedInMessage(written));
  }
  std::error_code failed;
  const std::filesystem::path base = std::filesystem::weakly_canonical(folder.empty() ? "." : folder, failed);
  const std::filesystem::path target = failed ? std::filesystem::path() : std::filesystem::weakly_canonical(base / relative, failed);
  // A loop of links or a path longer than the system takes is not a place at all, inside or out.
  if (failed) spot.fail("the template file " + quotedInMessage(written) + " cannot be found: " + failed.message());
  const auto [end, unused] = std::ranges::mismatch(base, target);
  if (end != base.end()) spot.fail("the template file " + quotedInMessage(written) + " lies outside the scene's folder");
  return target;
}

// The template files one scene reads: each once, however many names it has and however they are
// spelt, and all of them together within a bound, so that a scene of many names of large files is
// refused before their bytes are read, not when memory runs out.
class TemplateFiles {
 public:
  std::shared_ptr<const SceneJson> read(const std::filesystem::path& file, const SceneFileSpot& spot) {
    if (const auto found = read_.find(file); found != read_.end()) return found->second;
    // What is not a regular file is refused by the reading itself; a file that grows while it is read
    // is still bounded by a scene file's own limit.
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::is_regular_file(file, failed) ? std::filesystem::file_size(file, failed) : 0;
    if (!failed && size > kMostTemplateFileBytes - std::min(bytes_, kMostTemplateFileBytes)) {
      spot.fail("the scene's template files have more than " + std::to_string(kMostTemplateFileBytes) + " bytes in all");
    }
    if (!failed) bytes_ += static_cast<std::size_t>(size);
    std::shared_ptr<const SceneJson> json;
    try {
      json = std::make_shared<const SceneJson>(readSceneJson(file.string()));
    } catch (const SceneFileError& failure) {
      spot.fail(failure.what());
    }
    return read_.emplace(file, std::move(json)).first->second;
  }

 private:
  std::map<std::filesystem::path, std::shared_ptr<const SceneJson>> read_;
  std::size_t bytes_{0};
};

// The templates that one file names: the ones written in its section, and the template files.
class TemplateScope {
 public:
  TemplateScope() = default;
  TemplateScope(const TemplateScope&) = delete;
  TemplateScope& operator=(const TemplateScope&) = delete;
  TemplateScope(const SceneJson& section, const SceneFileSpot& top) {
    if (!section.is_object()) top.fail("'templates' takes an object, not " + describeKind(section));
    const auto folder = std::filesystem::path(top.file()).parent_path();
    TemplateFiles files;
    for (const auto& [name, entry] : section.items()) {
      if (entry.is_string()) {
        const std::string& written = entry.get_ref<const std::string&>();
        const SceneFileSpot spot = top.templateNamed(name, written);
        add(name, spot, files.read(insideFolder(folder, written, spot), spot), nullptr);
      } else {
        add(name, top.templateNamed(name), nullptr, &entry);
      }
    }
  }

  const Template* find(std::string_view name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : &found->second;
  }

 private:
  void add(const std::string& name, const SceneFileSpot& spot, std::shared_ptr<const SceneJson> file, const SceneJson* inSection) {
    const SceneJson& body = file ? *file : *inSection;
    const SceneFields fields(body, spot, "a template (or the name of its file)", {"parameters", "object"});
    Template made{name, spot, std::move(file), fields.object("parameters"), fields.object("object")};
    if (made.object == nullptr) spot.fail("'object' is missing");
    if (made.parameters != nullptr) {
      for (const auto& [parameter, fallback] : made.parameters->items()) {
        if (!isParameterName(parameter)) {
          spot.fail("the parameter " + quotedInMessage(parameter) + " is not a name of letters, digits and '_'");
        }
      }
    }
    templates_.emplace(name, std::move(made));
  }

  std::map<std::string, Template, std::less<>> templates_;
};

// Where a node is written: the file, the object it sits in, and the template that wrote it.
struct Written {
  const SceneFileSpot& top;
  const TemplateScope& scope;
  std::string inObject;
  std::string from;

  SceneFileSpot spot() const { return inObject.empty() ? top : top.object(inObject, from); }
};

class Expander {
 public:
  ExpandedScene run(const SceneJson& document, const std::string& path) {
    ExpandedScene expanded;
    if (!document.is_object()) {
      expanded.document = document;
      return expanded;
    }
    const SceneFileSpot top(path);
    const auto section = document.find("templates");
    const TemplateScope scope = section == document.end() ? TemplateScope() : TemplateScope(*section, top);
    const Written written{top, scope, "", ""};
    expanded.document = SceneJson::object();
    for (const auto& [key, value] : document.items()) {
      if (key == "templates") continue;
      if (key == "root") {
        expanded.document[key] = object(value, written, 0);
      } else if (key == "objects" && value.is_array()) {
        for (const auto& item : value) expanded.document[key].push_back(object(item, written, 1));
      } else {
        expanded.document[key] = value;
      }
    }
    expanded.objectOrigins = std::move(origins_);
    return expanded;
  }

 private:
  SceneJson object(const SceneJson& node, const Written& written, int depth) {
    if (!node.is_object()) return node;
    if (node.contains("instance")) return place(node, written, depth, Placed::AsObject);
    const auto name = node.find("name");
    const bool hasName = name != node.end() && name->is_string();
    const std::string named = hasName ? name->get<std::string>() : written.inObject;
    if (++objects_ > kMostObjects) written.spot().fail("the scene has more than " + std::to_string(kMostObjects) + " objects");
    if (depth > kDeepestObjects) {
      written.top.object(named, written.from).fail("objects nest deeper than " + std::to_string(kDeepestObjects) + " levels");
    }
    if (hasName && !written.from.empty()) origins_.emplace(named, written.from);
    const Written inside{written.top, written.scope, named, written.from};
    SceneJson expanded = SceneJson::object();
    for (const auto& [key, value] : node.items()) expanded[key] = member(key, value, inside, depth);
    return expanded;
  }

  // A member of an object, with the instances in its children and scripts expanded.
  SceneJson member(const std::string& key, const SceneJson& value, const Written& written, int depth) {
    if (!value.is_array() || (key != "children" && key != "scripts")) return value;
    SceneJson items = SceneJson::array();
    for (const auto& item : value) {
      const bool placed = item.is_object() && item.contains("instance");
      if (key == "children") {
        items.push_back(object(item, written, depth + 1));
      } else {
        items.push_back(placed ? place(item, written, depth, Placed::AsScript) : item);
      }
    }
    return items;
  }

  SceneJson place(const SceneJson& node, const Written& written, int depth, Placed placed) {
    const auto name = node.find("name");
    const Written at{written.top, written.scope, name != node.end() && name->is_string() ? name->get<std::string>() : written.inObject,
                     written.from};
    const auto instance = node.find("instance");
    const bool named = name != node.end() && name->is_string();
    const SceneFileSpot spot =
        named ? at.spot()
              : written.top.placement(instance->is_string() ? instance->get_ref<const std::string&>() : std::string(),
                                      written.inObject, written.from);
    if (!instance->is_string()) spot.fail("'instance' takes the name of a template, not " + describeKind(*instance));
    const Template* chosen = written.scope.find(instance->get<std::string>());
    if (chosen == nullptr) spot.fail("no template named " + quotedInMessage(instance->get<std::string>()));
    if (const auto loop = std::find(placing_.begin(), placing_.end(), chosen); loop != placing_.end()) {
      if (loop + 1 == placing_.end()) spot.fail("the template " + quotedInMessage(chosen->name) + " places itself");
      std::string cycle;
      for (auto in = loop; in != placing_.end(); ++in) cycle += quotedInMessage((*in)->name) + " → ";
      spot.fail("the templates place one another in a cycle: " + cycle + quotedInMessage(chosen->name));
    }
    if (placing_.size() >= static_cast<std::size_t>(kDeepestPlacements)) {
      spot.fail("the template " + quotedInMessage(chosen->name) + " is placed inside " + std::to_string(placing_.size()) +
                " templates, more than the " + std::to_string(kDeepestPlacements) + " that may place one another");
    }
    const TemplateArguments arguments = argumentsOf(*chosen, node, spot);
    const SceneJson filled = filledIn(*chosen->object, arguments, chosen->spot, "is not one of its parameters", budget_);

    placing_.push_back(chosen);
    // A template written in a file's section places the other templates of that section; a template
    // file names none.
    static const TemplateScope none;
    const Written inTemplate{chosen->spot, chosen->file ? none : written.scope, "", "template " + quotedInMessage(chosen->name)};
    SceneJson expanded = placed == Placed::AsObject ? object(filled, inTemplate, depth) : script(filled, inTemplate);
    placing_.pop_back();

    SceneJson over = SceneJson::object();
    for (const auto& [key, value] : node.items()) {
      if (key != "instance" && key != "with") over[key] = placed == Placed::AsObject ? member(key, value, at, depth) : value;
    }
    return laidOver(std::move(expanded), over);
  }

  SceneJson script(const SceneJson& node, const Written& written) {
    return node.is_object() && node.contains("instance") ? place(node, written, 0, Placed::AsScript) : node;
  }

  TemplateArguments argumentsOf(const Template& chosen, const SceneJson& node, const SceneFileSpot& spot) {
    const auto with = node.find("with");
    static const SceneJson nothing = SceneJson::object();
    const SceneJson& given = with == node.end() ? nothing : *with;
    if (!given.is_object()) spot.fail("'with' takes an object, not " + describeKind(given));
    const SceneJson& declared = chosen.parameters != nullptr ? *chosen.parameters : nothing;
    const std::string of = " of the template " + quotedInMessage(chosen.name);
    TemplateArguments arguments;
    for (const auto& [parameter, value] : given.items()) {
      if (!declared.contains(parameter)) spot.fail("no parameter " + quotedInMessage(parameter) + of);
      arguments.emplace(parameter, value);
    }
    // A default may use the values this placement gives, and only those.
    const TemplateArguments givenOnly = arguments;
    for (const auto& [parameter, fallback] : declared.items()) {
      if (given.contains(parameter)) continue;
      if (fallback.is_null()) spot.fail("the parameter " + quotedInMessage(parameter) + of + " needs a value");
      const std::string missing = "is not given, and the default of " + quotedInMessage(parameter) + " needs it";
      arguments.emplace(parameter, filledIn(fallback, givenOnly, spot, missing, budget_));
    }
    return arguments;
  }

  std::unordered_map<std::string, std::string> origins_;
  std::vector<const Template*> placing_;
  int objects_{0};
  FillingBudget budget_{scene_file_limits::kMostFilledValues};
};

}  // namespace

ExpandedScene expandTemplates(const SceneJson& document, const std::string& path) { return Expander().run(document, path); }

}  // namespace engine
