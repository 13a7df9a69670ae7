// The install page whose bar fills without a percentage and whose label becomes "INSTALL" in every
// language; it has no scene to move on to.
#pragma once

#include "install/InstallPage.h"
#include "state/Shared.h"
#include "platform/engine/ScriptOf.h"

class LoadFileMC_1 : public engine::ScriptOf<LoadFileMC_1, InstallPage> {
 public:
  static inline state::Flag A{"LoadFileMC_1.A", false};

  LoadFileMC_1();
  static const engine::ScriptType& scriptType();

 protected:
  state::Flag& completed() const override { return A; }
};
