#include "platform/host/Keys.h"

#include "platform/host/BackKey.h"
#include "platform/host/ServiceStack.h"

namespace host {

void pressKey(Key key, engine::Runtime& runtime, platform::ServiceStack& services) {
  if (services.faceFocus().key(key, runtime, services.ads(), services.consent())) return;
  using engine::FocusKey;
  switch (key) {
    case Key::Back: pressBackKey(runtime.device(), services.ads(), services.consent()); return;
    case Key::Tab: return runtime.focus().key(FocusKey::Next);
    case Key::ShiftTab: return runtime.focus().key(FocusKey::Previous);
    case Key::Left: return runtime.focus().key(FocusKey::Left);
    case Key::Right: return runtime.focus().key(FocusKey::Right);
    case Key::Up: return runtime.focus().key(FocusKey::Up);
    case Key::Down: return runtime.focus().key(FocusKey::Down);
    case Key::Enter:
    case Key::Space: return runtime.focus().key(FocusKey::Press);
  }
}

}  // namespace host
