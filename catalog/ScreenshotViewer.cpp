#include "catalog/ScreenshotViewer.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

const engine::ScriptType& ScreenshotViewer::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<ScreenshotViewer>("ScreenshotViewer")
                                              .referenceList("large", &ScreenshotViewer::large)
                                              .handler("Open", &ScreenshotViewer::Open)
                                              .handler("Close", &ScreenshotViewer::Close)
                                              .build();
  return table;
}

void ScreenshotViewer::Open(engine::SceneObject* shown) {
  bool known = false;
  for (engine::Picture* picture : large) {
    if (picture == nullptr) continue;
    const bool isShown = &picture->object() == shown;
    known = known || isShown;
    picture->object().setActive(isShown);
  }
  if (!known) {
    engine::logError("ScreenshotViewer: " + (shown != nullptr ? shown->name() : std::string("nothing")) +
                     " is not one of its large pictures");
    return;
  }
  object()->setActive(true);
}

void ScreenshotViewer::Close() { object()->setActive(false); }
