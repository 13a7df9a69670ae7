// Where a share's text goes on a desktop, which has no share sheet: onto the clipboard, with a note
// over the app for a few seconds that says it was copied, or, when the clipboard refused it, that
// it could not be, beside an error line with SDL's reason in the debug log.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "platform/engine/DebugLog.h"
#include "platform/host/OverlayState.h"

namespace host {

class ClipboardShare {
 public:
  explicit ClipboardShare(engine::DebugLog& log) : log_(log) {}

  // Puts the text on the clipboard; the note shows from `now`, in SDL's milliseconds.
  void share(const std::string& text, Uint32 now);
  ShareNote noteAt(Uint32 now) const;

 private:
  static constexpr Uint32 kNoteMilliseconds = 3000;

  engine::DebugLog& log_;
  ShareNote note_{ShareNote::None};
  Uint32 noteUntil_{0};
};

}  // namespace host
