// The window's fonts found on a worker thread while SDL makes the window and its GL context, so
// that fontconfig's start, the matching of the first scene's letters and their fonts' opening are
// not added to the time before the first whole frame. Started only once SDL's video is up: a
// second thread before it makes SDL's X11 start read its tables through locked calls.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"

namespace render {

struct TextAhead {
  std::string utf8;
  TextStyle style;
  int width{0};
};

// The texts of the scene's visible labels, copied, so that the worker never reads the scene.
std::vector<TextAhead> visibleTexts(const engine::Scene& scene);

// The fonts, with the texts already laid out once; get() rethrows what the worker threw.
std::future<std::unique_ptr<FontLibrary>> findFontsAhead(std::vector<TextAhead> texts);

}  // namespace render
