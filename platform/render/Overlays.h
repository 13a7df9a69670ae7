// What the simulated services put over the app, as the renderer draws it and the window host reads
// clicks on it: the bottom test banner, a full-screen test interstitial or rewarded video with its
// close button, and the consent form as a dialog with its two choices.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "platform/engine/Geometry.h"
#include "platform/host/OverlayState.h"

namespace render {

namespace overlay_layout {
inline constexpr SDL_Rect banner{0, engine::kCanvasPixelHeight - 80, engine::kCanvasPixelWidth, 80};
inline constexpr SDL_Rect closeButton{472, 24, 44, 44};
inline constexpr SDL_Rect consentDialog{30, 190, 480, 580};
inline constexpr SDL_Rect consentPersonalised{60, 580, 420, 64};
inline constexpr SDL_Rect consentNonPersonalised{60, 664, 420, 64};
// The window's share note stands where the app's notices do, in the top bar beside the back arrow,
// where no panel has a control; mirrored for a right-to-left layout.
inline constexpr SDL_Rect shareNote{116, 16, 380, 64};
inline constexpr SDL_Rect shareNoteMirrored{44, 16, 380, 64};
}  // namespace overlay_layout

bool contains(const SDL_Rect& rect, float x, float y);

// The consent form's words in the device language, chosen by the rule the app's texts follow
// (engine::languageFor).
struct ConsentFormTexts {
  const char* title;
  const char* explanation;
  const char* personalised;
  const char* nonPersonalised;
};
const ConsentFormTexts& consentFormTexts(const std::string& language);
// The note that a shared text is on the clipboard, since a desktop has no share sheet.
const std::string& clipboardNote(const std::string& language);
// The note that the clipboard refused a shared text.
const std::string& clipboardRefusedNote(const std::string& language);

}  // namespace render
