// Android's side of the bridge without a phone: a small model of the classes the app reaches
// (Intent with its action, extras and type, the chooser, the activity), one `android` trace line per
// bridge call, and what a started share intent does here: in the headless host nothing more, in the
// window host its text goes to the clipboard, since a desktop has no share sheet. The address opener
// writes a `url` line headlessly and hands the address to the desktop's opener in a window.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/device/Launcher.h"
#include "platform/engine/Runtime.h"
#include "platform/services/Links.h"

namespace platform {

class SimulatedAndroid final : public AndroidBridge {
 public:
  // `shared` receives the text of a share intent that an activity starts.
  SimulatedAndroid(engine::Runtime& runtime, std::function<void(const std::string& text)> shared);

  JavaClass findClass(const std::string& name) override;
  JavaObject newObject(const JavaClass& type) override;
  JavaValue staticField(const JavaClass& type, const std::string& field) override;
  JavaValue call(const JavaObject& target, const std::string& method, const std::vector<JavaValue>& arguments) override;
  JavaValue staticCall(const JavaClass& type, const std::string& method, const std::vector<JavaValue>& arguments) override;
  JavaObject currentActivity() override;

  // The text that the last share put on its way, for the window host's note and for tests.
  const std::optional<std::string>& lastShared() const { return lastShared_; }

 private:
  struct Intent {
    std::string action;
    std::string type;
    std::map<std::string, std::string> extras;
    std::optional<int> wrapped;
    std::string title;
  };
  void line(const std::string& text) const;
  static std::string shown(const JavaValue& value);
  JavaObject make(const std::string& className);

  engine::Runtime& runtime_;
  std::function<void(const std::string&)> shared_;
  std::map<int, Intent> intents_;
  int nextId_{1};
  std::optional<JavaObject> activity_;
  std::optional<std::string> lastShared_;
};

class TracedAddressOpener final : public AddressOpener {
 public:
  TracedAddressOpener(engine::Runtime& runtime, std::string packageIdentifier);
  std::string packageIdentifier() const override { return packageIdentifier_; }
  void openAddress(const std::string& address) override;

 private:
  engine::Runtime& runtime_;
  std::string packageIdentifier_;
};

class DesktopAddressOpener final : public AddressOpener {
 public:
  DesktopAddressOpener(engine::Runtime& runtime, std::string packageIdentifier);
  std::string packageIdentifier() const override { return packageIdentifier_; }
  // Hands the address to xdg-open as one argument of a spawned process, never through a shell; a
  // failure to start it, or its failed end, is an error line.
  void openAddress(const std::string& address) override;

 private:
  engine::Runtime& runtime_;
  std::string packageIdentifier_;
  Launcher launcher_;
};

}  // namespace platform
