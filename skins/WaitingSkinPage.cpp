#include "skins/WaitingSkinPage.h"

#include "state/SaveSkinFields.h"
#include "state/SelectModFields.h"

namespace {
constexpr std::string_view kChosenSkinWaits = "chosenSkinWaits";
}  // namespace

const engine::ScriptType& WaitingSkinPage::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<WaitingSkinPage>("WaitingSkinPage")
          .textSetting("shown", &WaitingSkinPage::shown, [](const std::string& text) { return text == kChosenSkinWaits; })
          .build();
  return table;
}

void WaitingSkinPage::onBecameActive() {
  if (shown == kChosenSkinWaits) state::SaveSkinFields::startWaiting(state::SelectModFields::SKIN);
}

void WaitingSkinPage::onBecameInactive() { state::SaveSkinFields::stopWaiting(); }
