// Small helpers for laying out scenes: a full-screen panel, a label, a coloured block, a picture and a
// button with a caption, each placed by size and local position (Y up from the parent's centre).
#pragma once

#include <string>

#include "platform/engine/SceneObject.h"

namespace layout {

inline constexpr engine::Color kBackdrop{24, 32, 44, 255};
inline constexpr engine::Color kCard{40, 52, 68, 255};
inline constexpr engine::Color kAccent{234, 7, 0, 255};
inline constexpr engine::Color kTextLight{240, 244, 248, 255};
inline constexpr engine::Color kTextMuted{168, 180, 194, 255};

engine::SceneObject& panel(engine::SceneObject& parent, std::string name, engine::Color background = kBackdrop);
engine::TextLabel& label(engine::SceneObject& parent, std::string name, std::string text, engine::Size size,
                         engine::Vec3 position, int fontSize, engine::Color color = kTextLight,
                         engine::TextAlignment alignment = engine::TextAlignment::Centre);
engine::Image& block(engine::SceneObject& parent, std::string name, engine::Color color, engine::Size size,
                     engine::Vec3 position, float cornerRadius = 0);
engine::Picture& picture(engine::SceneObject& parent, std::string name, std::string assetPath, engine::Size size,
                         engine::Vec3 position);
// A rounded block with a Button and a centred caption in a child named name + "Text".
engine::Button& button(engine::SceneObject& parent, std::string name, std::string caption, engine::Size size,
                       engine::Vec3 position, engine::Color color = kAccent);

}  // namespace layout
