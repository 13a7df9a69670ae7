// What the engine knows of a script class by name: its handlers, callable from buttons and from the
// headless host's `call`, and its reference fields, readable by the host's `dump Script.field`.
// Each script class builds its table once with ScriptTypeBuilder.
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

struct HandlerEntry {
  std::string name;
  ArgKind argument;
  std::function<void(Script&, const HandlerArg&)> invoke;
};

struct ReferenceEntry {
  std::string name;
  std::function<SceneObject*(const Script&)> objectOf;
};

class ScriptType {
 public:
  explicit ScriptType(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const HandlerEntry* handler(std::string_view name) const;
  const ReferenceEntry* reference(std::string_view name) const;

 private:
  template <class T>
  friend class ScriptTypeBuilder;
  std::string name_;
  std::vector<HandlerEntry> handlers_;
  std::vector<ReferenceEntry> references_;
};

template <class T>
class ScriptTypeBuilder {
 public:
  explicit ScriptTypeBuilder(std::string name) : type_(std::move(name)) {}

  ScriptTypeBuilder& handler(std::string name, void (T::*method)()) {
    return add(std::move(name), ArgKind::None, [method](T& self, const HandlerArg&) { (self.*method)(); });
  }
  ScriptTypeBuilder& handler(std::string name, void (T::*method)(SceneObject*)) {
    return add(std::move(name), ArgKind::Object,
               [method](T& self, const HandlerArg& arg) { (self.*method)(std::get<SceneObject*>(arg)); });
  }
  ScriptTypeBuilder& handler(std::string name, void (T::*method)(int)) {
    return add(std::move(name), ArgKind::Integer,
               [method](T& self, const HandlerArg& arg) { (self.*method)(std::get<int>(arg)); });
  }

  // A field holding a scene object, or an element whose object is reported; the field may be
  // declared by a base class of the script.
  template <class Field, class Owner>
    requires std::is_base_of_v<Owner, T>
  ScriptTypeBuilder& reference(std::string name, Field* Owner::*field) {
    type_.references_.push_back({std::move(name), [field](const Script& self) -> SceneObject* {
                                   Field* value = static_cast<const T&>(self).*field;
                                   return objectOfField(value);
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

  ScriptType type_;
};

}  // namespace engine
