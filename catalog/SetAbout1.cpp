#include "catalog/SetAbout1.h"

#include "catalog/ModTexts.h"
#include "state/SelectModFields.h"

const engine::ScriptType& SetAbout1::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<SetAbout1>("SetAbout1").reference("AboutMode", &SetAbout1::AboutMode).build();
  return table;
}

void SetAbout1::onBecameActive() { catalog::showAboutParagraph(AboutMode, state::SelectModFields::MOD, 1); }
