// What the engine knows of a script class by name: its handlers, callable from buttons and from the
// headless host's `call`; its reference fields, readable by the host's `dump Script.field` and set
// by scene files by object name; its lists of references and its text settings, set by scene
// files. Each script class builds its table once with ScriptTypeBuilder.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/HandlerArg.h"

namespace engine {

class Script;
class SceneObject;
class TextLabel;
class Image;
class Picture;
class Button;

struct HandlerEntry {
  std::string name;
  ArgKind argument;
  std::function<void(Script&, const HandlerArg&)> invoke;
};

// Which element of an object a reference field holds.
enum class ElementKind { Object, Label, Image, Picture, Button };
std::string_view elementName(ElementKind kind);
// True when the object carries that kind of element (every object is an object).
bool carries(const SceneObject& object, ElementKind kind);

struct ReferenceEntry {
  std::string name;
  ElementKind element;
  std::function<SceneObject*(const Script&)> objectOf;
  // Points the field at the object's element of its kind, which the object must carry.
  std::function<void(Script&, SceneObject&)> assign;
  // A scene that places the script must set it; an optional one the script can do without.
  bool required{true};
};

struct ReferenceListEntry {
  std::string name;
  ElementKind element;
  std::function<void(Script&, const std::vector<SceneObject*>&)> assign;
};

struct TextSettingEntry {
  std::string name;
  // False, leaving the field as it was, for a text the script does not take.
  std::function<bool(Script&, const std::string&)> assign;
};

class ScriptType {
 public:
  explicit ScriptType(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const HandlerEntry* handler(std::string_view name) const;
  const std::vector<HandlerEntry>& handlers() const { return handlers_; }
  const ReferenceEntry* reference(std::string_view name) const;
  const std::vector<ReferenceEntry>& references() const { return references_; }
  const ReferenceListEntry* referenceList(std::string_view name) const;
  const TextSettingEntry* textSetting(std::string_view name) const;

 private:
  template <class T>
  friend class ScriptTypeBuilder;
  std::string name_;
  std::vector<HandlerEntry> handlers_;
  std::vector<ReferenceEntry> references_;
  std::vector<ReferenceListEntry> referenceLists_;
  std::vector<TextSettingEntry> textSettings_;
};

template <class T>
class ScriptTypeBuilder {
 public:
  explicit ScriptTypeBuilder(std::string name) : type_(std::move(name)) {}

  // A handler may be declared by a base class of the script; it is called on that base.
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ScriptTypeBuilder& handler(std::string name, void (Owner::*method)()) {
    return add(std::move(name), ArgKind::None,
               [method](T& self, const HandlerArg&) { (static_cast<Owner&>(self).*method)(); });
  }
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ScriptTypeBuilder& handler(std::string name, void (Owner::*method)(SceneObject*)) {
    return add(std::move(name), ArgKind::Object, [method](T& self, const HandlerArg& arg) {
      (static_cast<Owner&>(self).*method)(std::get<SceneObject*>(arg));
    });
  }
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ScriptTypeBuilder& handler(std::string name, void (Owner::*method)(int)) {
    return add(std::move(name), ArgKind::Integer,
               [method](T& self, const HandlerArg& arg) { (static_cast<Owner&>(self).*method)(std::get<int>(arg)); });
  }

  // A field holding a scene object, or an element whose object is reported; the field may be
  // declared by a base class of the script. A scene that places the script must set it.
  template <class Field, class Owner>
    requires std::is_base_of_v<Owner, T>
  ScriptTypeBuilder& reference(std::string name, Field* Owner::*field) {
    type_.references_.push_back({std::move(name), kindOf<Field>(),
                                 [field](const Script& self) -> SceneObject* {
                                   Field* value = static_cast<const T&>(self).*field;
                                   return objectOfField(value);
                                 },
                                 [field](Script& self, auto& object) {
                                   static_cast<T&>(self).*field = elementOf<Field>(object);
                                 }});
    return *this;
  }
  // The same, for a reference that the script can do without.
  template <class Field, class Owner>
    requires std::is_base_of_v<Owner, T>
  ScriptTypeBuilder& optionalReference(std::string name, Field* Owner::*field) {
    reference(std::move(name), field);
    type_.references_.back().required = false;
    return *this;
  }

  // A list of objects or elements, as a scene file gives it.
  template <class Field, class Owner>
    requires std::is_base_of_v<Owner, T>
  ScriptTypeBuilder& referenceList(std::string name, std::vector<Field*> Owner::*field) {
    type_.referenceLists_.push_back({std::move(name), kindOf<Field>(),
                                     [field](Script& self, const std::vector<SceneObject*>& objects) {
                                       auto& list = static_cast<T&>(self).*field;
                                       list.clear();
                                       for (auto* object : objects) list.push_back(elementOf<Field>(*object));
                                     }});
    return *this;
  }

  // `accepts` tells the texts the field may hold; every text without it.
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ScriptTypeBuilder& textSetting(std::string name, std::string Owner::*field,
                                 std::function<bool(const std::string&)> accepts = {}) {
    type_.textSettings_.push_back({std::move(name), [field, accepts](Script& self, const std::string& value) {
                                     if (accepts && !accepts(value)) return false;
                                     static_cast<T&>(self).*field = value;
                                     return true;
                                   }});
    return *this;
  }

  ScriptType build() { return std::move(type_); }

 private:
  template <class Invoke>
  ScriptTypeBuilder& add(std::string name, ArgKind kind, Invoke invoke) {
    type_.handlers_.push_back(
        {std::move(name), kind, [invoke](Script& self, const HandlerArg& arg) { invoke(static_cast<T&>(self), arg); }});
    return *this;
  }

  static SceneObject* objectOfField(SceneObject* value) { return value; }
  template <class Element>
  static SceneObject* objectOfField(Element* value) {
    return value == nullptr ? nullptr : &value->object();
  }
  template <class Field>
  static constexpr ElementKind kindOf() {
    if constexpr (std::is_same_v<Field, SceneObject>) return ElementKind::Object;
    if constexpr (std::is_same_v<Field, TextLabel>) return ElementKind::Label;
    if constexpr (std::is_same_v<Field, Image>) return ElementKind::Image;
    if constexpr (std::is_same_v<Field, Picture>) return ElementKind::Picture;
    if constexpr (std::is_same_v<Field, Button>) return ElementKind::Button;
  }
  // A template of the object's type too, so that SceneObject is complete where it is used.
  template <class Field, class Object>
  static Field* elementOf(Object& object) {
    if constexpr (std::is_same_v<Field, SceneObject>) return &object;
    if constexpr (std::is_same_v<Field, TextLabel>) return object.label();
    if constexpr (std::is_same_v<Field, Image>) return object.image();
    if constexpr (std::is_same_v<Field, Picture>) return object.picture();
    if constexpr (std::is_same_v<Field, Button>) return object.button();
  }

  ScriptType type_;
};

}  // namespace engine


// The builder's element look-ups need the whole object type where they are instantiated.
#include "platform/engine/SceneObject.h"
