#include "install/InstallPage.h"

#include <string>

#include "install/InstallLabel.h"
#include "install/ProgressFill.h"
#include "platform/engine/Runtime.h"

void InstallPage::LoadingFile() {
  if (!completed()) {
    startTask(load());
  } else if (rules_.sceneWhenDone) {
    engine::Runtime::current().loadScene(*rules_.sceneWhenDone);
  }
}

engine::FrameTask InstallPage::load() {
  co_await install::fillInHundredSteps(loadingImage, rules_.showsPercentage ? loadingText : nullptr);
  whenFull();
  if (btnText != nullptr) btnText->setText(rules_.localisedLabel ? std::string(install::installLabel.now()) : "INSTALL");
  completed() = true;
}
