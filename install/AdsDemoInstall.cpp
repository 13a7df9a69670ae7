// The controller's install button and bar: the first press waits for a rewarded video, the bar then
// fills in one hundred steps over five seconds, and the press after that moves on to the install.
#include "app/AdsDemo.h"
#include "install/ProgressFill.h"
#include "platform/engine/SceneObject.h"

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
  co_await install::fillInHundredSteps(loadingImage);
  if (btnText != nullptr) btnText->setText("INSTALL");
  LoadA = false;
}
