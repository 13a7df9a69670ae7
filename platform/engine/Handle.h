// A name for a scene object that can be held across frames and checked on use: the serial number of
// its scene and its index there. A handle of a scene that has ended resolves to nothing, even when
// the next scene happens to live at the same address.
#pragma once

#include <cstdint>

namespace engine {

struct ObjectHandle {
  std::uint64_t scene{0};
  std::uint32_t object{0};

  explicit operator bool() const { return scene != 0; }
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

}  // namespace engine
