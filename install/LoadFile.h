// The install page of the first guide: its bar with the percentage, and when it is full the rating
// prompt (the picture Rat over the grey backdrop) and the localised install label; once it has
// completed, every press loads scene 11.
#pragma once

#include "install/InstallPage.h"
#include "state/Shared.h"
#include "platform/engine/ScriptOf.h"

class LoadFile : public engine::ScriptOf<LoadFile, InstallPage> {
 public:
  static inline state::Flag A{"LoadFile.A", false};

  LoadFile();
  static const engine::ScriptType& scriptType();

  engine::Image* Rat{nullptr};
  engine::Image* grey{nullptr};

 protected:
  state::Flag& completed() const override { return A; }
  void whenFull() override;
};
