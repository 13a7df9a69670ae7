// A script with every kind of field and handler a scene file can set or bind: a handler without an
// argument, one with an object and one with a number, a reference, a list of references and a
// text setting with a rule. The scene-file tests and the scene-file fuzz target read the same
// files against it, so that what the one proves the other explores.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Script.h"
#include "platform/engine/ScriptType.h"

namespace testing_support {

class Target : public engine::Script {
 public:
  const engine::ScriptType& type() const override { return scriptType(); }
  static const engine::ScriptType& scriptType() {
    static const engine::ScriptType table = engine::ScriptTypeBuilder<Target>("Target")
                                                .handler("go", &Target::go)
                                                .handler("show", &Target::show)
                                                .handler("count", &Target::count)
                                                .reference("label", &Target::label)
                                                .referenceList("images", &Target::images)
                                                .textSetting("mode", &Target::mode, [](const std::string& text) {
                                                  return text == "fast" || text == "slow";
                                                })
                                                .build();
    return table;
  }
  void go() { ++presses; }
  void show(engine::SceneObject* object) { shown = object; }
  void count(int value) { counted = value; }
  engine::TextLabel* label{nullptr};
  std::vector<engine::Image*> images;
  std::string mode;
  int presses{0};
  engine::SceneObject* shown{nullptr};
  int counted{0};
};

}  // namespace testing_support
