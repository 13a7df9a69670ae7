// The controller's install button and bar: the first press waits for a rewarded video, the bar then
// fills in one hundred steps over five seconds, and the press after that moves on to the install.
#include "app/AdsDemo.h"
#include "platform/engine/SceneObject.h"

namespace {
constexpr float kFillStart = 0.01F;
constexpr float kFillStep = 0.01F;
constexpr double kStepSeconds = 0.05;
}  // namespace

void AdsDemo::LoadingFile() {
  if (LoadA) {
    isDown = true;
    Back(s15);
    return;
  }
  for (engine::SceneObject* panel : {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12}) panel->setActive(false);
  s13->setActive(true);
  s14->setActive(false);
  s15->setActive(false);
  LoadA = true;
}

void AdsDemo::loadFile() {
  startTask(load());
  isDown = false;
}

engine::FrameTask AdsDemo::load() {
  // Single precision on purpose: after 99 additions the value is 0.9999993, still below 1, so the
  // bar makes exactly 100 steps.
  float fill = kFillStart;
  co_await engine::waitSeconds(kStepSeconds);
  while (true) {
    loadingImage->setFillAmount(fill);
    fill += kFillStep;
    if (!(fill < 1.0F)) break;
    co_await engine::waitSeconds(kStepSeconds);
  }
  btnText->setText("INSTALL");
  LoadA = false;
}
