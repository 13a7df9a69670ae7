#include "app/Scenes.h"

#include "platform/engine/Runtime.h"

namespace app {

void registerScenes(engine::Runtime& runtime) {
  runtime.addScene(0, layOutFirstSplash);
  runtime.addScene(1, layOutSecondSplash);
  runtime.addScene(2, layOutMainScene);
}

}  // namespace app
