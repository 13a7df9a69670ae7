// The script of the first splash screen: once per process it waits five seconds and moves on to the
// second splash screen (app::startSplashTimer). Loading scene 0 again later shows it without a timer.
#pragma once

#include <cstdint>

#include "app/SplashTimer.h"
#include "platform/engine/ScriptOf.h"
#include "state/Shared.h"

class Splash : public engine::ScriptOf<Splash> {
 public:
  static inline state::Number SceneNumber{"Splash.SceneNumber", 0};

  static const engine::ScriptType& scriptType() {
    static const engine::ScriptType table = engine::ScriptTypeBuilder<Splash>("Splash").build();
    return table;
  }

 protected:
  void onStart() override { app::startSplashTimer(*this, {SceneNumber, 0, 1, 1}); }
};
