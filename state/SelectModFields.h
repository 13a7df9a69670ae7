// The user's pick of mod and skin, which the scripts of every folder read by name. The selection
// script carries these fields as its base, so they are `SelectMod::MOD` wherever that script is
// known and `state::SelectModFields::MOD` in the folders below it; one variable either way.
#pragma once

#include <cstdint>

namespace state {

struct SelectModFields {
  // 0: nothing chosen yet; 1 to 3: the catalogue's mods; 4: a slot without content.
  static constinit inline std::int32_t MOD{0};
  // 0: nothing chosen yet; 1 to 5: the skins.
  static constinit inline std::int32_t SKIN{0};

 protected:
  // Only the script that owns the fields is made with them.
  SelectModFields() = default;
};

}  // namespace state
