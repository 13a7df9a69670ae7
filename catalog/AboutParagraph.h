// What the two description-paragraph scripts share: each time its object becomes active, the
// chosen mod's paragraph number `paragraph`, in the device language, goes on the label `AboutMode`;
// a choice outside the three mods leaves the label as it was.
#pragma once

#include <string>
#include <utility>

#include "catalog/ModTexts.h"
#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"
#include "state/SharedState.h"

namespace catalog {

template <class Derived, int paragraph>
class AboutParagraph : public engine::ScriptOf<Derived> {
 public:
  engine::TextLabel* AboutMode{nullptr};

 protected:
  // The table of such a script, under the script's own name.
  static engine::ScriptType typeNamed(std::string name) {
    return engine::ScriptTypeBuilder<Derived>(std::move(name)).reference("AboutMode", &AboutParagraph::AboutMode).build();
  }

  void onBecameActive() override { showAboutParagraph(AboutMode, state::SelectMod::MOD, paragraph); }
};

}  // namespace catalog
