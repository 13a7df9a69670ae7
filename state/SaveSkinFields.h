// The five flags that mark skins waiting for a rewarded video: picking a skin sets its flag, the
// reward dispatch serves and clears the lowest one set, and leaving without a video clears them all.
// The gallery script carries them as its base, so they are `SaveSkin::isSkin1` wherever it is known.
#pragma once

namespace state {

struct SaveSkinFields {
  static constinit inline bool isSkin1{false};
  static constinit inline bool isSkin2{false};
  static constinit inline bool isSkin3{false};
  static constinit inline bool isSkin4{false};
  static constinit inline bool isSkin5{false};

  // No skin waits for a video any more.
  static void stopWaiting() { isSkin1 = isSkin2 = isSkin3 = isSkin4 = isSkin5 = false; }
  // Skin 1 to 5 waits for the next finished video that no install claims; any other number changes
  // nothing.
  static void startWaiting(int skin) {
    bool* const flags[] = {&isSkin1, &isSkin2, &isSkin3, &isSkin4, &isSkin5};
    if (skin >= 1 && skin <= 5) *flags[skin - 1] = true;
  }

 protected:
  // Only the script that owns the fields is made with them.
  SaveSkinFields() = default;
};

}  // namespace state
