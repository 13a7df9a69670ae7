// The window's note of fonts (platform/render/FontNote.h) in the app's cache: read before its first
// frame, written at its end when the window learned something new. A note that cannot be read or
// written is an error line in the debug log, and the window starts as it would without one; the
// next clean end writes it afresh.
#pragma once

#include <string>

#include "platform/engine/DebugLog.h"
#include "platform/host/Options.h"
#include "platform/render/FontNote.h"

namespace host {

// The note's file: in the data folder's cache/ with --data-dir, else in the app's cache home; empty
// when there is neither, and the window keeps no note.
std::string fontNotePath(const Options& options);

// An empty note when there is none yet, or when it cannot be used.
render::FontNote readFontNote(const std::string& path, const engine::DebugLog& log);

// Written whole (the file is replaced, never half written), only when it differs from `earlier`.
void writeFontNote(const std::string& path, const render::FontNote& note, const render::FontNote& earlier,
                   const engine::DebugLog& log);

}  // namespace host
