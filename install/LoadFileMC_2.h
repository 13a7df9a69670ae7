// The install page of the second guide: its bar with the percentage and the localised install label;
// once it has completed, every press loads scene 16.
#pragma once

#include "install/InstallPage.h"
#include "state/Shared.h"
#include "platform/engine/ScriptOf.h"

class LoadFileMC_2 : public engine::ScriptOf<LoadFileMC_2, InstallPage> {
 public:
  static inline state::Flag A{"LoadFileMC_2.A", false};

  LoadFileMC_2();
  static const engine::ScriptType& scriptType();

 protected:
  state::Flag& completed() const override { return A; }
};
