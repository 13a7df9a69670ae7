// The install page of the third guide: its bar with the percentage and the localised install label;
// once it has completed, every press loads scene 21.
#pragma once

#include "install/InstallPage.h"
#include "state/Shared.h"
#include "platform/engine/ScriptOf.h"

class LoadFileMC_3 : public engine::ScriptOf<LoadFileMC_3, InstallPage> {
 public:
  static inline state::Flag A{"LoadFileMC_3.A", false};

  LoadFileMC_3();
  static const engine::ScriptType& scriptType();

 protected:
  state::Flag& completed() const override { return A; }
};
