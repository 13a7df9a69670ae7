#include "platform/engine/Palette.h"

namespace engine {

std::optional<Color> Palette::find(std::string_view name) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

std::string Palette::names() const {
  std::string names;
  for (const auto& [name, color] : entries_) names += (names.empty() ? "" : ", ") + name;
  return names.empty() ? "none" : names;
}

}  // namespace engine
