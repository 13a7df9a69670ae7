#include "platform/engine/Script.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace engine {

TaskId Script::startTask(FrameTask task) const {
  if (object_ == nullptr) {
    Runtime::current().log().error("A frame task of " + type().name() + " was not started: the script is not placed in a scene");
    return 0;
  }
  return object_->scene().tasks().start(*this, std::move(task));
}

void Script::cancelTask(TaskId id) const {
  if (object_ != nullptr) object_->scene().tasks().cancel(id);
}

void Script::cancelTasks() const {
  if (object_ != nullptr) object_->scene().tasks().cancelOwnedBy(*this);
}

}  // namespace engine
