#include "install/InstallBar.h"

#include <utility>

#include "install/ProgressFill.h"
#include "state/AdsDemoFields.h"
#include "state/FlagWatch.h"

namespace install {

InstallBar::InstallBar(const engine::Script& owner, engine::Image* const& bar, engine::TextLabel* const& buttonLabel,
                       Pages pages)
    : owner_(owner), bar_(bar), buttonLabel_(buttonLabel), pages_(std::move(pages)) {}

void InstallBar::reset() {
  state::AdsDemoFields::isDown = false;
  state::AdsDemoFields::LoadA = true;
  state::FlagWatch::announce(state::AdsDemoFields::LoadA);
}

void InstallBar::LoadingFile() {
  if (state::AdsDemoFields::LoadA) {
    state::AdsDemoFields::isDown = true;
    pages_.showVideoPage();
    return;
  }
  pages_.showReadyPage();
  state::AdsDemoFields::LoadA = true;
  state::FlagWatch::announce(state::AdsDemoFields::LoadA);
}

void InstallBar::loadFile() {
  owner_.startTask(load());
  state::AdsDemoFields::isDown = false;
}

engine::FrameTask InstallBar::load() {
  co_await install::fillInHundredSteps(bar_);
  if (buttonLabel_ != nullptr) buttonLabel_->setText("INSTALL");
  state::AdsDemoFields::LoadA = false;
  state::FlagWatch::announce(state::AdsDemoFields::LoadA);
}

}  // namespace install
