#include "catalog/SetAbout2.h"

#include "catalog/ModTexts.h"
#include "state/SelectModFields.h"

const engine::ScriptType& SetAbout2::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<SetAbout2>("SetAbout2").reference("AboutMode", &SetAbout2::AboutMode).build();
  return table;
}

void SetAbout2::onBecameActive() { catalog::showAboutParagraph(AboutMode, state::SelectModFields::MOD, 2); }
