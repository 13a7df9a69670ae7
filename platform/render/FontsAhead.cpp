#include "platform/render/FontsAhead.h"

#include <cmath>

namespace render {
namespace {

void collect(const engine::SceneObject& object, std::vector<TextAhead>& texts) {
  if (!object.activeSelf()) return;
  if (const engine::TextLabel* label = object.label(); label != nullptr && !label->text().empty()) {
    const TextStyle style{label->fontSize(), label->bold(), label->alignment(), object.layoutDirection()};
    texts.push_back({label->text(), style, static_cast<int>(std::lround(object.canvasRect().width))});
  }
  for (const auto& child : object.children()) collect(*child, texts);
}

}  // namespace

std::vector<TextAhead> visibleTexts(const engine::Scene& scene) {
  std::vector<TextAhead> texts;
  collect(scene.root(), texts);
  return texts;
}

std::future<std::unique_ptr<FontLibrary>> findFontsAhead(std::vector<TextAhead> texts) {
  return std::async(std::launch::async, [texts = std::move(texts)] {
    auto fonts = std::make_unique<FontLibrary>();
    // Laid out once for the faces, the open fonts and their glyph metrics that the drawing reuses.
    for (const TextAhead& text : texts) layOutText(*fonts, text.utf8, text.style, text.width);
    return fonts;
  });
}

}  // namespace render
