// Saving skin pictures to the photo gallery, in the album "Skins Minecraft": six save tasks, one per
// skin slot of the catalogue, that any script may run; six direct-save handlers that take part in
// the interstitial alternation; a notice of this script's own; and the copy of "furn.mcpack" to
// private storage. The five flags that mark skins waiting for a rewarded video are shared state
// (state::SaveSkin), which this class never reads. A notice follows only a save that the gallery
// reported stored: a failed save is in the log and shows nothing.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"
#include "state/SharedState.h"

class SaveSkin : public engine::ScriptOf<SaveSkin> {
 public:
  // What a caller does once the gallery has stored the image; nothing happens after a failure.
  using WhenStored = std::function<void()>;

  static const engine::ScriptType& scriptType();

  // The label this script's own notice uses (set in the scene).
  engine::TextLabel* toast{nullptr};

  // Direct saves of slots 1 to 6, each with this script's notice once the image is stored.
  void SaveSkinToGallery1();
  void SaveSkinToGallery2();
  void SaveSkinToGallery3();
  void SaveSkinToGallery4();
  void SaveSkinToGallery5();
  void SaveSkinToGallery6();
  // New save tasks of slots 1 to 6, not yet started; they keep no reference to this script.
  engine::FrameTask save1(WhenStored whenStored = {});
  engine::FrameTask save2(WhenStored whenStored = {});
  engine::FrameTask save3(WhenStored whenStored = {});
  engine::FrameTask save4(WhenStored whenStored = {});
  engine::FrameTask save5(WhenStored whenStored = {});
  engine::FrameTask save6(WhenStored whenStored = {});
  // Shows this script's notice at once, for two seconds.
  void Toast();
  // Starts the copy of "furn.mcpack" into private storage.
  void Save();

 private:
  // The log lines that a slot's save writes besides the error text; empty for none.
  struct SaveLines {
    std::string_view beforeSending;
    std::string_view onFailure;
    std::string_view beforeGallery;
    std::string_view afterGallery;
  };
  static engine::FrameTask saveToGallery(std::string_view fileName, SaveLines lines, WhenStored whenStored);
  void saveDirectly(engine::FrameTask save);
  engine::FrameTask e();
  engine::FrameTask BeginDownloadingContent();
};
