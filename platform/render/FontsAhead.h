// The window's fonts found on a worker thread while SDL makes the window, so that fontconfig's start,
// the matching of the first scene's letters and their fonts' opening are not added to the time
// before the first whole frame; the same worker draws that frame's texts and decodes its pictures
// (FrameAhead.h). Started only once SDL's video is up: a second thread before it makes SDL's X11
// start read its tables through locked calls. With an earlier run's note of fonts, fontconfig's own
// start waits until after the first frame, when checkNoteAhead asks it whether the note still holds.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FontNote.h"
#include "platform/render/FrameAhead.h"
#include "platform/render/TextLayout.h"

namespace render {

struct TextAhead {
  std::string utf8;
  TextStyle style;
  int width{0};
};

// The texts of the scene's visible labels, copied, so that the worker never reads the scene.
std::vector<TextAhead> visibleTexts(const engine::Scene& scene);

struct FirstFrameAhead {
  std::unique_ptr<FontLibrary> fonts;
  FrameAhead frame;
};

// The fonts, with the texts already laid out once and their faces taken from `known` where it has
// them, and the frame's list drawn; get() rethrows what the worker threw.
std::future<FirstFrameAhead> prepareFirstFrame(std::vector<TextAhead> texts, FrameAhead frame = {}, FontNote known = {});

// A library of fontconfig's own that has found a face for every letter of the note, so that its
// note() says what fontconfig chooses now. Kept, it also keeps fontconfig started for the letters
// that a library made from the note finds later.
std::future<std::unique_ptr<FontLibrary>> checkNoteAhead(FontNote noted);

}  // namespace render
