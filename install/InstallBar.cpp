#include "install/InstallBar.h"

#include <utility>

#include "install/FlagWatch.h"
#include "install/ProgressFill.h"

namespace install {

InstallBar::InstallBar(const engine::Script& owner, engine::Image* const& bar, engine::TextLabel* const& buttonLabel,
                       Pages pages)
    : owner_(owner), bar_(bar), buttonLabel_(buttonLabel), pages_(std::move(pages)) {}

void InstallBar::reset() {
  isDown = false;
  LoadA = true;
  FlagWatch::announce(LoadA);
}

void InstallBar::LoadingFile() {
  if (LoadA) {
    isDown = true;
    pages_.showVideoPage();
    return;
  }
  pages_.showReadyPage();
  LoadA = true;
  FlagWatch::announce(LoadA);
}

void InstallBar::loadFile() {
  owner_.startTask(load());
  isDown = false;
}

engine::FrameTask InstallBar::load() {
  co_await install::fillInHundredSteps(bar_);
  if (buttonLabel_ != nullptr) buttonLabel_->setText("INSTALL");
  LoadA = false;
  FlagWatch::announce(LoadA);
}

}  // namespace install
