// Saving skin pictures to the photo gallery. The class also owns the five flags that mark skins
// waiting for a rewarded video; the reward dispatch reads and clears them, this class never does.
#pragma once

#include <memory>

#include "ads/InterstitialGate.h"
#include "platform/engine/Elements.h"
#include "platform/engine/Script.h"

class SaveSkin : public engine::Script {
 public:
  static constinit inline bool isSkin1{false};
  static constinit inline bool isSkin2{false};
  static constinit inline bool isSkin3{false};
  static constinit inline bool isSkin4{false};
  static constinit inline bool isSkin5{false};

  SaveSkin();
  ~SaveSkin() override;

  const engine::ScriptType& type() const override;

  // The label this script's own notice uses (set in the scene).
  engine::TextLabel* toast{nullptr};
  // Made with every SaveSkin: it serves only to show interstitials, from the shared gate.
  std::unique_ptr<InterstitialGate> ad;
};
