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

 protected:
  // Only the script that owns the fields is made with them.
  SaveSkinFields() = default;
};

}  // namespace state
