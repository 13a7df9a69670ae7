#include "app/InstallBarCaptions.h"

#include <string>
#include <string_view>

#include "app/Captions.h"
#include "install/InstallBar.h"

namespace {

void setIfChanged(engine::TextLabel* label, std::string_view text) {
  if (label != nullptr && label->text() != text) label->setText(std::string(text));
}

}  // namespace

const engine::ScriptType& InstallBarCaptions::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<InstallBarCaptions>("InstallBarCaptions")
                                              .reference("status", &InstallBarCaptions::status)
                                              .reference("button", &InstallBarCaptions::button)
                                              .build();
  return table;
}

void InstallBarCaptions::onBecameActive() {
  completion_.emplace(install::InstallBar::LoadA, [this] { show(); });
  show();
}

void InstallBarCaptions::show() const {
  // The bar is still filling for as long as a press would wait for a video.
  if (install::InstallBar::LoadA) {
    setIfChanged(status, app::captions::preparing.now());
    setIfChanged(button, app::captions::pleaseWait.now());
  } else {
    setIfChanged(status, app::captions::readyToInstall.now());
  }
}
