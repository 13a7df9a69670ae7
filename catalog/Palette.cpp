#include "catalog/Palette.h"

#include <string>

#include "catalog/ModConfig.h"

namespace catalog {
namespace {

struct FixedColour {
  std::string_view name;
  engine::Color color;
};

// The colours no theme changes.
constexpr FixedColour kFixed[] = {
    {"background", {0x18, 0x20, 0x2C, 0xFF}},    // the panels and the guides
    {"bar", {0x1B, 0x24, 0x31, 0xFF}},           // a panel's top bar
    {"surface", {0x2C, 0x3A, 0x4D, 0xFF}},       // secondary buttons, the back arrow, tracks
    {"card", {0x28, 0x34, 0x44, 0xFF}},          // the cards and the bars' tracks
    {"edge", {0x7A, 0x8A, 0xA0, 0xFF}},          // the line around them and the secondary buttons: 3:1 on the panels
    {"well", {0x1F, 0x2A, 0x38, 0xFF}},          // the area a skin is dragged in
    {"text", {0xF0, 0xF4, 0xF8, 0xFF}},          // text on the dark panels
    {"muted", {0xA8, 0xB4, 0xC2, 0xFF}},         // hints, percentages, the loading dots
    {"notice", {0x05, 0x07, 0x0A, 0xFF}},        // behind a notice, opaque over the title it stands on
    {"star", {0x73, 0x7D, 0x8B, 0xFF}},          // a star not chosen
    {"starLit", {0xB8, 0x74, 0x00, 0xFF}},       // a chosen star
    {"shade", {0x00, 0x00, 0x00, 0xB0}},         // behind the rating prompt
    {"dialog", {0xF4, 0xF6, 0xFA, 0xFF}},        // the rating prompt's window
    {"dialogText", {0x18, 0x20, 0x2C, 0xFF}},    // its question
    {"dialogMuted", {0x5A, 0x64, 0x72, 0xFF}},   // its hint and close glyph
    {"splash", {0x12, 0x18, 0x21, 0xFF}},        // the splash screens
    {"focus", {0x3B, 0x82, 0xF6, 0xFF}},         // the keyboard focus ring: 3:1 on the dark panels and the light dialogs
};

struct ThemeColour {
  std::string_view name;
  std::string_view recordText;
  std::string_view fallback;
};

}  // namespace

engine::Palette palette() {
  engine::Palette palette;
  for (const auto& [name, color] : kFixed) palette.set(std::string(name), color);
  const ThemeColour theme[] = {
      {theme_entry::primary, ModConfig::ButtonColor, "surface"},
      {theme_entry::title, ModConfig::TextButtonColor, "text"},
      {theme_entry::progress, ModConfig::ColorProgressBar, "muted"},
  };
  for (const auto& [name, recordText, fallback] : theme) {
    const auto color = engine::parseHtmlColor(recordText);
    palette.set(std::string(name), color ? *color : *palette.find(fallback));
  }
  return palette;
}

}  // namespace catalog
