// How the app links outwards: its own package identifier, the operation that opens an address with
// the app the system registers for it (the store app, a browser), and the bridge to Android's
// framework classes that the share sheet is reached through.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  // The Android application id of the running app.
  virtual std::string packageIdentifier() const = 0;
  virtual void openAddress(const std::string& address) = 0;
};

// A Java object or class on the other side of the bridge, as a handle.
struct JavaObject {
  int id{0};
  std::string className;
  friend bool operator==(const JavaObject&, const JavaObject&) = default;
};
struct JavaClass {
  std::string name;
};
// What a bridge call takes and gives: nothing, a text, or an object.
using JavaValue = std::variant<std::monostate, std::string, JavaObject>;

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  virtual JavaClass findClass(const std::string& name) = 0;
  // An object of the class, made with its constructor that takes no arguments.
  virtual JavaObject newObject(const JavaClass& type) = 0;
  virtual JavaValue staticField(const JavaClass& type, const std::string& field) = 0;
  virtual JavaValue call(const JavaObject& target, const std::string& method, const std::vector<JavaValue>& arguments) = 0;
  virtual JavaValue staticCall(const JavaClass& type, const std::string& method, const std::vector<JavaValue>& arguments) = 0;
  virtual JavaObject currentActivity() = 0;
};

}  // namespace platform
