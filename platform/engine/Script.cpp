#include "platform/engine/Script.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace engine {

void Script::startTask(FrameTask task) const {
  if (object_ == nullptr) {
    Runtime::current().log().error("A frame task of " + type().name() + " was not started: the script is not placed in a scene");
    return;
  }
  object_->scene().tasks().start(*this, std::move(task));
}

}  // namespace engine
