// Feeds arbitrary text to the scene-file reader as the text of a scene file, and checks that it
// either builds the scene or fails with a SceneFileError whose message is one short printable line:
// never another exception, a crash, a float or int overflow, or a message that floods the log. A
// scene that builds is then laid out left to right and right to left, and every object is asked
// what a touch would find there and what covers it, as a scripted tap does. An input that starts
// with a zero byte says the shape of a scene instead (SceneShapes.h), so that deep and repeated
// structure, which random bytes seldom make, is tried too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFailure.h"
#include "SceneShapes.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/ScriptRegistry.h"
#include "support/SceneFileTarget.h"

namespace {

// The scene-file tests' script, with every kind of field and handler a scene file can set or bind.
using testing_support::Target;

// The reader takes a path: one file of this process, in the temporary folder, rewritten each time.
const std::string& scenePath() {
  static const std::string path = [] {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr ? folder : "/tmp") + "/modcatalog-fuzz-scene-" + std::to_string(getpid()) + ".json";
  }();
  return path;
}

template <class Visit>
void visitAll(engine::SceneObject& object, Visit& visit) {
  visit(object);
  for (const auto& child : object.children()) visitAll(*child, visit);
}

constexpr std::size_t kTouchedObjects = 256;

// A mirrored layout moves objects; it never changes their size.
void layOutBothWays(engine::Scene& scene, engine::Device& device) {
  std::vector<engine::Rect> leftToRight;
  for (const char* language : {"en", "ar"}) {
    device.setLanguage(language);
    std::size_t index = 0;
    std::size_t touched = 0;
    auto visit = [&](engine::SceneObject& object) {
      const engine::Rect rect = object.canvasRect();
      object.visibleRect();
      // Each touch walks the whole scene, as one tap does; a touch at every one of thousands of
      // objects would make the check itself take the square of their number.
      if (touched++ < kTouchedObjects) {
        engine::touchedAt(scene, rect.x + rect.width / 2, rect.y + rect.height / 2);
        engine::touchRefusal(object);
      }
      if (language == std::string_view("en")) {
        leftToRight.push_back(rect);
        return;
      }
      const engine::Rect& before = leftToRight[index++];
      // Compared as bits, so that a size that is not a number in both directions is the same size.
      if (std::memcmp(&before.width, &rect.width, sizeof rect.width) != 0 ||
          std::memcmp(&before.height, &rect.height, sizeof rect.height) != 0) {
        fuzzing::fail("scene", "an object whose size changed with the layout's direction", object.name());
      }
    };
    visitAll(scene.root(), visit);
  }
  device.setLanguage("en");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::VirtualClock clock{60};
  static engine::Device device;
  static engine::Runtime runtime{clock, device};
  static const engine::ScriptRegistry registry = [] {
    engine::ScriptRegistry made;
    made.add<Target>();
    return made;
  }();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzing::SceneShape shape;
  if (fuzzing::isShape(text)) {
    static const std::string templateName = "modcatalog-fuzz-template-" + std::to_string(getpid()) + ".json";
    shape = fuzzing::sceneOfShape(text, templateName);
    const std::string templatePath = scenePath().substr(0, scenePath().rfind('/') + 1) + templateName;
    std::ofstream(templatePath, std::ios::binary | std::ios::trunc) << shape.templateFile;
    text = shape.scene;
  }
  std::ofstream(scenePath(), std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  engine::Scene scene(runtime, 4, 0);
  try {
    engine::layOutFromFile(scene, scenePath(), registry);
    layOutBothWays(scene, device);
  } catch (const engine::SceneFileError& error) {
    const std::string_view message = error.what();
    if (message.size() > scenePath().size() + 600) fuzzing::fail("scene", "a message longer than a line", message);
    for (const char c : message) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) fuzzing::fail("scene", "a control byte in the message", message);
    }
  }
  return 0;
}
