// The pick of mod and skin, the skins waiting for a rewarded video and the main controller's flags:
// the state that the scripts of every folder share by name and read as they show it. Each owner is a
// struct named as the scene files and the trace name it, so that the one spelling in code,
// `state::SelectMod::MOD`, reads as the field's name does. The key the controller hands to the
// advertising service is its own and stays with it.
#pragma once

#include "state/Shared.h"

namespace state {

struct SelectMod {
  // 0: nothing chosen yet; 1 to 3: the catalogue's mods; 4: a slot without content.
  static inline Number MOD{"SelectMod.MOD", 0, Number::Trace::inStateLine};
  // 0: nothing chosen yet; 1 to 5: the skins.
  static inline Number SKIN{"SelectMod.SKIN", 0, Number::Trace::inStateLine};
};

// Picking a skin sets its flag, the reward dispatch serves and clears the lowest one set, and leaving
// without a video clears them all.
struct SaveSkin {
  static inline Flag isSkin1{"SaveSkin.isSkin1", false, Flag::Trace::inStateLine};
  static inline Flag isSkin2{"SaveSkin.isSkin2", false, Flag::Trace::inStateLine};
  static inline Flag isSkin3{"SaveSkin.isSkin3", false, Flag::Trace::inStateLine};
  static inline Flag isSkin4{"SaveSkin.isSkin4", false, Flag::Trace::inStateLine};
  static inline Flag isSkin5{"SaveSkin.isSkin5", false, Flag::Trace::inStateLine};

  // The waiting flag of skin 1 to 5; null for any other number.
  static Flag* waitingFlag(int skin);
  // No skin waits for a video any more.
  static void stopWaiting();
  // Skin 1 to 5 waits for the next finished video that no install claims; any other number changes
  // nothing.
  static void startWaiting(int skin);
};

// The flags that panel changes, the direct gallery saves, the advertising events and the install bar
// use without knowing the controller.
struct AdsDemo {
  // Set: the next gated panel change or direct gallery save shows an interstitial first.
  static inline Flag ads{"AdsDemo.ads", false, Flag::Trace::inStateLine};
  // Set: a waiting panel change may go ahead.
  static inline Flag interIsShow{"AdsDemo.interIsShow", false, Flag::Trace::inStateLine};
  // Set: the next finished rewarded video pays for the install.
  static inline Flag isDown{"AdsDemo.isDown", false, Flag::Trace::inStateLine};
  // Set: an install press asks for a rewarded video first; clear once the install bar has completed.
  static inline Flag LoadA{"AdsDemo.LoadA", false, Flag::Trace::inStateLine};
  // Nothing reads or changes it after the class's set-up.
  static inline Flag A{"AdsDemo.A", false};

  // Shows an interstitial when the advertising service has one ready, and otherwise opens the gate
  // at once; the shown interstitial's events open it later. It works on the shared state alone.
  static void showInterstitial();
};

}  // namespace state
