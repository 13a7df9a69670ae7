// The keys both hosts take, by the names a scenario gives them (`key tab`); the window maps its own
// key codes onto the same ones.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace host {

enum class Key { Back, Tab, ShiftTab, Left, Right, Up, Down, Enter, Space };

// `back`, `tab`, `shift+tab`, `left`, `right`, `up`, `down`, `enter`, `space`; nothing for another name.
constexpr std::optional<Key> keyNamed(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, Key>, 9> kNames{{{"back", Key::Back},
                                                                    {"tab", Key::Tab},
                                                                    {"shift+tab", Key::ShiftTab},
                                                                    {"left", Key::Left},
                                                                    {"right", Key::Right},
                                                                    {"up", Key::Up},
                                                                    {"down", Key::Down},
                                                                    {"enter", Key::Enter},
                                                                    {"space", Key::Space}}};
  for (const auto& [spelled, key] : kNames) {
    if (spelled == name) return key;
  }
  return std::nullopt;
}

// The names, for a message that lists them.
inline constexpr std::string_view kKeyNames = "back, tab, shift+tab, left, right, up, down, enter or space";

}  // namespace host
