// The main scene's fifteen panels by what they are for: the one table of which number (s1 to s15,
// the names the scene and the handlers use) plays which role, so that code names the role.
#pragma once

namespace app {

enum class Panel : int {
  start = 1,
  home = 2,
  modList = 3,
  skinList = 4,
  modPage = 5,
  modPreview = 6,
  // s7 to s11: skins 1 to 5 (panelOfSkin).
  firstSkin = 7,
  installBar = 12,
  ready = 13,
  skinVideo = 14,
  installVideo = 15,
};

inline constexpr int kPanelCount = 15;

// The panel of skin 1 to 5.
constexpr Panel panelOfSkin(int skin) { return static_cast<Panel>(static_cast<int>(Panel::firstSkin) - 1 + skin); }

}  // namespace app
