#include "platform/render/FontsAhead.h"

#include <sched.h>

#include <algorithm>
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

// A new thread starts on the CPU of the thread that made it and shares it until the scheduler moves
// it, some milliseconds later: beside the worker, the window's making ran 2 to 4 ms slower. The
// worker leaves that CPU to the window at once where at least two others are left to it; with only
// one, a busy one would hold the worker up while the window's CPU waits for it idle.
void leaveCpu(int cpu) {
  cpu_set_t allowed;
  if (cpu < 0 || cpu >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  if (!CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 3) return;
  CPU_CLR(cpu, &allowed);
  sched_setaffinity(0, sizeof allowed, &allowed);
}

// Laid out for its letters only when the frame does not draw it anyway.
bool drawnAhead(const TextAhead& text, const FrameAhead& frame) {
  return std::ranges::any_of(frame.texts, [&text](const TextDrawnAhead& drawn) {
    return drawn.utf8 == text.utf8 && drawn.style == text.style && drawn.width == text.width;
  });
}

}  // namespace

std::vector<TextAhead> visibleTexts(const engine::Scene& scene) {
  std::vector<TextAhead> texts;
  collect(scene.root(), texts);
  return texts;
}

std::future<FirstFrameAhead> prepareFirstFrame(std::vector<TextAhead> texts, FrameAhead frame, FontNote known) {
  const int windowCpu = sched_getcpu();
  auto work = [windowCpu, texts = std::move(texts), frame = std::move(frame), known = std::move(known)]() mutable {
    leaveCpu(windowCpu);
    FirstFrameAhead ahead{std::make_unique<FontLibrary>(known), std::move(frame)};
    // Laid out once for the faces, the open fonts and their glyph metrics that the drawing reuses.
    for (const TextAhead& text : texts) {
      if (!drawnAhead(text, ahead.frame)) layOutText(*ahead.fonts, text.utf8, text.style, text.width);
    }
    drawFrameAhead(*ahead.fonts, ahead.frame);
    return ahead;
  };
  return std::async(std::launch::async, std::move(work));
}

std::future<std::unique_ptr<FontLibrary>> checkNoteAhead(FontNote noted) {
  return std::async(std::launch::async, [noted = std::move(noted)] {
    auto fonts = std::make_unique<FontLibrary>();
    for (const auto& [letter, face] : noted.letters) fonts->faceFor(letter.first, letter.second);
    return fonts;
  });
}

}  // namespace render
