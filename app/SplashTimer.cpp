#include "app/SplashTimer.h"

#include "platform/engine/Runtime.h"

namespace app {
namespace {

engine::FrameTask splash(SplashTimer timer) {
  co_await engine::waitSeconds(5);
  timer.counter = timer.valueWhenDone;
  engine::Runtime::current().loadScene(timer.nextScene);
}

}  // namespace

void startSplashTimer(const engine::Script& owner, SplashTimer timer) {
  if (timer.counter == timer.initialValue) owner.startTask(splash(timer));
}

}  // namespace app
