// Presses in a window as a person's mouse and keyboard make them, and the window system's own
// events: a point of the canvas turned into the window's coordinates, and the event pushed for the
// window's next frame to take.
#pragma once

#include <SDL2/SDL.h>

#include "platform/window/WindowHost.h"

namespace testing_support {

// Pushes a left-button event of `type` at the canvas point (x, y).
inline void pushButtonEvent(host::WindowHost& window, Uint32 type, float x, float y) {
  int windowX = 0;
  int windowY = 0;
  SDL_RenderLogicalToWindow(window.renderer(), x, y, &windowX, &windowY);
  SDL_Event event{};
  event.type = type;
  event.button.windowID = SDL_GetWindowID(window.window());
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = windowX;
  event.button.y = windowY;
  SDL_PushEvent(&event);
}

// Pushes a key going down and up again, with the modifier keys held (KMOD_SHIFT, say).
inline void pushKey(host::WindowHost& window, SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = SDL_GetWindowID(window.window());
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  SDL_PushEvent(&event);
}

// Pushes a window event of that kind (SDL_WINDOWEVENT_EXPOSED, say) for the window.
inline void pushWindowEvent(host::WindowHost& window, Uint8 kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  event.window.windowID = SDL_GetWindowID(window.window());
  SDL_PushEvent(&event);
}

// Pushes a press of the left button at the centre of an area of the canvas.
inline void pressAtCentre(host::WindowHost& window, const SDL_Rect& area) {
  pushButtonEvent(window, SDL_MOUSEBUTTONDOWN, static_cast<float>(area.x + area.w / 2),
                  static_cast<float>(area.y + area.h / 2));
}

}  // namespace testing_support
