#include "platform/render/FontsAhead.h"

#include <cmath>

namespace render {
namespace {

void collect(const engine::SceneObject& object, std::vector<TextAhead>& texts) {
  if (!object.activeSelf()) return;
  if (const engine::TextLabel* label = object.label()) {
    const TextStyle style{label->fontSize(), label->bold(), label->alignment(), object.layoutDirection()};
    // A label that its script fills at the first frame still has its style's face made ready.
    const std::string text = label->text().empty() ? std::string("A") : label->text();
    texts.push_back({text, style, static_cast<int>(std::lround(object.canvasRect().width))});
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
