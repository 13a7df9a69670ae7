// Installs the chosen mod: copies its package from the assets into private storage under the same
// name and hands the copy to the game through the file opener. One export task per mod; a press
// reads only the chosen mod, at the press.
#pragma once

#include <string>

#include "platform/engine/ScriptOf.h"

class down : public engine::ScriptOf<down> {
 public:
  static const engine::ScriptType& scriptType();

  // Starts the export of the chosen mod, 1 to 3; any other choice does nothing.
  void OpenFile1();
  // A new export task for mod 1, 2 or 3, not yet started.
  engine::FrameTask BeginDownloadingContent1();
  engine::FrameTask BeginDownloadingContent2();
  engine::FrameTask BeginDownloadingContent3();
  // Hands the file at the absolute path to the app registered for its type.
  void LoadContent(const std::string& path);
};
