// The app's palette: every colour the scene files use, each defined once and named by what it is
// for. The three theme entries are read from the configuration record each time a scene is laid
// out, so that a rebranded record reaches every scene, the guides included; a record colour that
// does not parse gives its entry the neutral colour named beside it, as the theme script then leaves
// that group as laid out.
#pragma once

#include <string_view>

#include "platform/engine/Palette.h"

namespace catalog {

// The entries that follow the record, with the record's field that each reads.
namespace theme_entry {
inline constexpr std::string_view primary = "primary";    // ModConfig.ButtonColor: the buttons
inline constexpr std::string_view title = "title";        // ModConfig.TextButtonColor: the titles
inline constexpr std::string_view progress = "progress";  // ModConfig.ColorProgressBar: the bars
}  // namespace theme_entry

// The palette as the record stands now.
engine::Palette palette();

}  // namespace catalog
