// Positions and sizes of scene objects. Local positions are Y-up offsets from the parent's centre;
// canvas rectangles are Y-down pixels of the 540 x 960 portrait canvas that the renderer draws.
#pragma once

namespace engine {

inline constexpr float kCanvasWidth = 540.0F;
inline constexpr float kCanvasHeight = 960.0F;

struct Vec3 {
  float x{0};
  float y{0};
  float z{0};
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Size {
  float width{0};
  float height{0};
};

struct Rect {
  float x{0};
  float y{0};
  float width{0};
  float height{0};
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

}  // namespace engine
