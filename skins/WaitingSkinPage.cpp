/*
 * Ties the skins' waits to a page's visibility: becoming active may start the chosen skin's wait,
 * and becoming inactive ends the waits.
 */
#include "skins/WaitingSkinPage.h"

#include "state/SharedState.h"
#include "state/SharedState.h"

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
  if (shown == kChosenSkinWaits) state::SaveSkin::startWaiting(state::SelectMod::SKIN);
}

// Runs whatever `shown` holds, so pages that start no wait still end them.
void WaitingSkinPage::onBecameInactive() { state::SaveSkin::stopWaiting(); }
