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
// The controls a finger presses are at least 48 dp, 72 canvas pixels (a phone is 360 dp across).
inline constexpr SDL_Rect closeButton{444, 24, 72, 72};
inline constexpr SDL_Rect consentDialog{30, 170, 480, 620};
inline constexpr SDL_Rect consentPersonalised{60, 556, 420, 72};
inline constexpr SDL_Rect consentNonPersonalised{60, 644, 420, 72};
// The window's share note answers the home panel's share button: in the middle of the top bar,
// where the home panel has no control, its words on one line clear of its round ends in every
// language. It lets every press through to the panel under it.
inline constexpr SDL_Rect shareNote{30, 16, 480, 64};
inline constexpr int shareNoteFontSize = 22;
inline constexpr int shareNoteTextInset = 16;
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
// The advertisement's words, as its face shows them and a screen reader reads them: its title, the
// line under it, and a rewarded video's countdown to its reward.
const char* advertisementTitle(bool rewarded);
inline constexpr const char* kAdvertisementLine = "Test advertisement";
std::string rewardCountdown(double secondsLeft);
// What a screen reader calls the advertisement's close control, whose face shows only a cross.
const std::string& advertisementCloseName(const std::string& language);

}  // namespace render
