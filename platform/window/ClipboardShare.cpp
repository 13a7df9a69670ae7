#include "platform/window/ClipboardShare.h"

namespace host {

void ClipboardShare::share(const std::string& text, Uint32 now) {
  if (SDL_SetClipboardText(text.c_str()) == 0) {
    note_ = ShareNote::Copied;
  } else {
    log_.error(std::string("The shared text could not be put on the clipboard: ") + SDL_GetError());
    note_ = ShareNote::NotCopied;
  }
  noteUntil_ = now + kNoteMilliseconds;
}

ShareNote ClipboardShare::noteAt(Uint32 now) const {
  return note_ != ShareNote::None && SDL_TICKS_PASSED(noteUntil_, now) ? note_ : ShareNote::None;
}

}  // namespace host
