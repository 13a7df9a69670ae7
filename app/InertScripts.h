// Scripts that the scenes carry for compatibility with earlier layouts and that have no behaviour:
// nothing in the app reads their fields or depends on their steps. Kept together because each is a
// name and nothing more.
#pragma once

#include <cstdint>

#include "platform/engine/ScriptOf.h"

class sp : public engine::ScriptOf<sp> {
 public:
  static const engine::ScriptType& scriptType();
  std::int32_t SceneNumber{0};
  bool StartApp{false};
};

class ad : public engine::ScriptOf<ad> {
 public:
  static const engine::ScriptType& scriptType();
};

class MyAppStart : public engine::ScriptOf<MyAppStart> {
 public:
  static const engine::ScriptType& scriptType();
};

class load_scene : public engine::ScriptOf<load_scene> {
 public:
  static const engine::ScriptType& scriptType();
  // Deliberately does nothing: buttons bound to it stay where they are.
  void LoadScene(std::int32_t level);
};

class ShowInterstitialScript : public engine::ScriptOf<ShowInterstitialScript> {
 public:
  static const engine::ScriptType& scriptType();
};
