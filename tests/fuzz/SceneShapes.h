// The scene fuzz target's second kind of input: a few bytes that say the shape of a scene, which is
// then written out whole. Random bytes seldom make deep structure, and faults hide there: templates
// that place one another in a long chain, one template file under many names and spellings, a
// picture under many spellings, many placements of a long text. An input that starts with a zero
// byte is a shape; any other is the text of a scene file as it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

struct SceneShape {
  std::string scene;
  // The one template file the scene names, written beside it under `templateName`.
  std::string templateFile;
};

inline bool isShape(std::string_view input) { return !input.empty() && input.front() == '\0'; }

// `templateName` is the file's name in the scene's folder.
inline SceneShape sceneOfShape(std::string_view input, const std::string& templateName) {
  std::size_t at = 1;
  // Each number is two bytes, little end first, cut to `most`; missing bytes are zero.
  const auto number = [&input, &at](unsigned most) {
    unsigned value = 0;
    for (int byte = 0; byte < 2; ++byte, ++at) {
      if (at < input.size()) value |= static_cast<unsigned>(static_cast<std::uint8_t>(input[at])) << (8 * byte);
    }
    return value % (most + 1);
  };
  // Each far past its bound (SceneFileLimits.h), and small enough that a run stays quick.
  const unsigned chain = number(2'000);
  const unsigned fileNames = number(1'000);
  const unsigned pictures = number(1'000);
  const unsigned placements = number(2'000);
  const unsigned textBytes = number(20'000);
  const unsigned templateBytes = number(60'000);
  const unsigned fanOut = number(64);

  SceneShape shape;
  shape.templateFile = R"({"parameters": {"n": 0}, "object": {"name": "file${n}", "label": {"text": ")" +
                       std::string(templateBytes * 32, 'f') + R"("}}})";
  std::string templates = R"("long": {"parameters": {"n": 0}, "object": {"name": "long${n}", "label": {"text": ")" +
                          std::string(textBytes, 't') + R"("}}})";
  for (unsigned link = 0; link < chain; ++link) {
    templates += ", \"c" + std::to_string(link) + "\": {\"object\": {\"instance\": \"c" + std::to_string(link + 1) + "\"}}";
  }
  // The chain's end places `fanOut` of the long template, so that a chain also multiplies.
  std::string children;
  for (unsigned child = 0; child < fanOut; ++child) {
    children += std::string(child == 0 ? "" : ", ") + R"({"instance": "long", "with": {"n": )" + std::to_string(child) + "}}";
  }
  templates += ", \"c" + std::to_string(chain) + R"(": {"object": {"name": "chainEnd", "children": [)" + children + "]}}";
  for (unsigned name = 0; name < fileNames; ++name) {
    std::string spelling;
    for (unsigned step = 0; step < name % 8; ++step) spelling += "./";
    templates += ", \"f" + std::to_string(name) + "\": \"" + spelling + templateName + "\"";
  }
  std::string objects = R"({"instance": "c0"})";
  for (unsigned picture = 0; picture < pictures; ++picture) {
    std::string spelling;
    for (unsigned step = 0; step < picture % 16; ++step) spelling += "./";
    objects += R"(, {"name": "p)" + std::to_string(picture) + R"(", "size": [10, 10], "picture": {"asset": ")" + spelling +
               "big.png\"}}";
  }
  for (unsigned placement = 0; placement < placements; ++placement) {
    const std::string placed = fileNames > 0 && placement % 2 == 1 ? "f" + std::to_string(placement % fileNames) : "long";
    objects += R"(, {"instance": ")" + placed + R"(", "with": {"n": )" + std::to_string(placement + 1000) + "}}";
  }
  shape.scene = R"({"scene": 4, "templates": {)" + templates + R"(}, "objects": [)" + objects + "]}";
  return shape;
}

}  // namespace fuzzing
