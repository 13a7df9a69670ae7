/*
 * Keeps a table of intents by object id, so that a sequence of bridge calls can be followed to the
 * text it would share. An Intent gets its entry when it is created, later calls fill it in, a
 * chooser's entry points at the intent it wraps, and startActivity on the remembered activity
 * follows that link to the text. Bridge methods write their trace line before they act, so calls
 * that the model does nothing with show up in the trace too.
 */
#include "platform/simulated/SimulatedAndroid.h"

namespace platform {
namespace {

constexpr std::string_view kIntent = "android.content.Intent";
// The values of Intent's static fields that the app reads.
const std::map<std::string, std::string, std::less<>> kIntentFields{
    {"ACTION_SEND", "android.intent.action.SEND"},
    {"ACTION_VIEW", "android.intent.action.VIEW"},
    {"EXTRA_TEXT", "android.intent.extra.TEXT"},
    {"EXTRA_SUBJECT", "android.intent.extra.SUBJECT"},
};

// A value that is not a string reads as empty, so setAction with an object stores an action that
// no share will match.
std::string text(const JavaValue& value) {
  const auto* string = std::get_if<std::string>(&value);
  return string != nullptr ? *string : std::string();
}

}  // namespace

SimulatedAndroid::SimulatedAndroid(engine::Runtime& runtime, std::function<void(const std::string& text)> shared)
    : runtime_(runtime), shared_(std::move(shared)) {}

void SimulatedAndroid::line(const std::string& details) const { runtime_.report("android", details); }

// A backslash goes before quotes and backslashes, so that a quote inside an argument can be told
// from the one that ends it: say "hi" is traced as "say \"hi\"". An object appears as its class
// name and id, for example android.content.Intent@1.
std::string SimulatedAndroid::shown(const JavaValue& value) {
  if (const auto* string = std::get_if<std::string>(&value)) {
    std::string quoted = "\"";
    for (char c : *string) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    return quoted + "\"";
  }
  if (const auto* object = std::get_if<JavaObject>(&value)) return object->className + "@" + std::to_string(object->id);
  return "null";
}

JavaObject SimulatedAndroid::make(const std::string& className) {
  JavaObject object{nextId_++, className};
  // An entry in intents_ is what marks an object as an intent for call and startActivity; objects
  // of other classes get an id only.
  if (className == kIntent) intents_[object.id] = {};
  return object;
}

JavaClass SimulatedAndroid::findClass(const std::string& name) {
  line("class " + name);
  return {name};
}

JavaObject SimulatedAndroid::newObject(const JavaClass& type) {
  line("new " + type.name);
  return make(type.name);
}

JavaValue SimulatedAndroid::staticField(const JavaClass& type, const std::string& field) {
  line("static " + type.name + " " + field);
  if (type.name != kIntent) return {};
  const auto found = kIntentFields.find(field);
  return found == kIntentFields.end() ? JavaValue{} : JavaValue{found->second};
}

JavaValue SimulatedAndroid::call(const JavaObject& target, const std::string& method, const std::vector<JavaValue>& arguments) {
  std::string details = "call " + method;
  for (const auto& argument : arguments) details += " " + shown(argument);
  line(details);
  // A method or argument count that matches none of the setters changes nothing, but the target
  // still comes back, so chained calls go on working.
  if (const auto intent = intents_.find(target.id); intent != intents_.end()) {
    // Intent's setters give the intent back, as Android's do.
    if (method == "setAction" && arguments.size() == 1) intent->second.action = text(arguments[0]);
    if (method == "setType" && arguments.size() == 1) intent->second.type = text(arguments[0]);
    if (method == "putExtra" && arguments.size() == 2) intent->second.extras[text(arguments[0])] = text(arguments[1]);
    return target;
  }
  // Only the object that currentActivity handed out can start something; until it has been asked
  // for, activity_ is empty and the call is just traced.
  if (activity_ && target == *activity_ && method == "startActivity" && arguments.size() == 1) {
    const auto* chooser = std::get_if<JavaObject>(&arguments[0]);
    const auto started = chooser ? intents_.find(chooser->id) : intents_.end();
    if (started == intents_.end()) return {};
    const Intent* shown = &started->second;
    // A chooser has no action or extras of its own, so the share is read from the intent it wraps:
    // starting chooser 3 that wraps intent 2 shares the text of 2. An intent started directly is
    // read itself.
    if (shown->wrapped) {
      const auto inner = intents_.find(*shown->wrapped);
      if (inner != intents_.end()) shown = &inner->second;
    }
    const auto extra = shown->extras.find(kIntentFields.at("EXTRA_TEXT"));
    if (shown->action == kIntentFields.at("ACTION_SEND") && extra != shown->extras.end()) {
      // Stored before the callback runs, and also when no callback was given.
      lastShared_ = extra->second;
      if (shared_) shared_(extra->second);
    }
  }
  return {};
}

JavaValue SimulatedAndroid::staticCall(const JavaClass& type, const std::string& method, const std::vector<JavaValue>& arguments) {
  std::string details = "static-call " + type.name + " " + method;
  for (const auto& argument : arguments) details += " " + shown(argument);
  line(details);
  if (type.name == kIntent && method == "createChooser" && arguments.size() == 2) {
    const auto* wrapped = std::get_if<JavaObject>(&arguments[0]);
    JavaObject chooser = make(std::string(kIntent));
    // If the first argument is not an object, wrapped stays empty and starting this chooser shares
    // nothing.
    if (wrapped != nullptr) intents_[chooser.id].wrapped = wrapped->id;
    intents_[chooser.id].title = text(arguments[1]);
    return chooser;
  }
  return {};
}

JavaObject SimulatedAndroid::currentActivity() {
  line("activity");
  // Made once and kept, because call compares the target of startActivity with this object.
  if (!activity_) activity_ = make("android.app.Activity");
  return *activity_;
}

TracedAddressOpener::TracedAddressOpener(engine::Runtime& runtime, std::string packageIdentifier)
    : runtime_(runtime), packageIdentifier_(std::move(packageIdentifier)) {}

void TracedAddressOpener::openAddress(const std::string& address) { runtime_.report("url", address); }

DesktopAddressOpener::DesktopAddressOpener(engine::Runtime& runtime, std::string packageIdentifier)
    : runtime_(runtime), packageIdentifier_(std::move(packageIdentifier)), launcher_(runtime, "xdg-open") {}

void DesktopAddressOpener::openAddress(const std::string& address) {
  // Holds its own copy of the address, since a failed end of the opener can be reported after
  // openAddress has returned.
  const auto failed = [this, address](const std::string& how) {
    runtime_.log().error("The address " + address + " could not be opened: " + launcher_.program() + " " + how);
  };
  if (const auto failure = launcher_.launch(address, failed)) {
    runtime_.log().error("The address " + address + " could not be opened: " + launcher_.program() +
                         " could not be started (" + *failure + ")");
  }
}

}  // namespace platform
