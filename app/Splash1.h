// The script of the second splash screen: once per process it waits five seconds and loads the main
// scene (app::startSplashTimer). Loading scene 1 again after that shows it without a timer.
#pragma once

#include <cstdint>

#include "app/SplashTimer.h"
#include "platform/engine/ScriptOf.h"
#include "state/Shared.h"

class Splash1 : public engine::ScriptOf<Splash1> {
 public:
  static inline state::Number SceneNumber1{"Splash1.SceneNumber1", 1};

  static const engine::ScriptType& scriptType() {
    static const engine::ScriptType table = engine::ScriptTypeBuilder<Splash1>("Splash1").build();
    return table;
  }

 protected:
  void onStart() override { app::startSplashTimer(*this, {SceneNumber1, 1, 2, 2}); }
};
