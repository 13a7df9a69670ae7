// The named colours that a scene file gives instead of colour texts ("color": "primary"), so that
// each colour is defined once and a theme reaches every object that names it. The app hands the
// scene reader a palette each time a scene is laid out; a name it does not hold is a scene error.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace engine {

class Palette {
 public:
  // Adds the entry, or gives an existing one a new colour.
  void set(std::string name, Color color) { entries_.insert_or_assign(std::move(name), color); }
  std::optional<Color> find(std::string_view name) const;
  // The entries' names, comma-separated in order, for messages.
  std::string names() const;
  const std::map<std::string, Color, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, Color, std::less<>> entries_;
};

// Made anew for each layout, so that what the palette reads (the app's theme) is current.
using PaletteSource = std::function<Palette()>;

}  // namespace engine
