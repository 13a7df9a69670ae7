#include "install/InstallBar.h"

#include <utility>

#include "install/ProgressFill.h"
#include "state/SharedState.h"

namespace install {

InstallBar::InstallBar(const engine::Script& owner, engine::Image* const& bar, engine::TextLabel* const& buttonLabel,
                       Pages pages)
    : owner_(owner), bar_(bar), buttonLabel_(buttonLabel), pages_(std::move(pages)) {}

void InstallBar::reset() {
  state::AdsDemo::isDown = false;
  state::AdsDemo::LoadA = true;
}

void InstallBar::LoadingFile() {
  if (state::AdsDemo::LoadA) {
    state::AdsDemo::isDown = true;
    pages_.showVideoPage();
    return;
  }
  pages_.showReadyPage();
  state::AdsDemo::LoadA = true;
}

void InstallBar::loadFile() {
  owner_.startTask(load());
  state::AdsDemo::isDown = false;
}

engine::FrameTask InstallBar::load() {
  co_await install::fillInHundredSteps(bar_);
  if (buttonLabel_ != nullptr) buttonLabel_->setText("INSTALL");
  state::AdsDemo::LoadA = false;
}

}  // namespace install
