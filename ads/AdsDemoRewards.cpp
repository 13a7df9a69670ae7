// What a finished rewarded video pays for, decided from the waiting claims as they stand when it
// finishes: the install first, then the lowest-numbered waiting skin; one claim per video. The
// notice follows the gallery's report that the skin was stored, so a failed save shows none.
#include <array>

#include "app/AdsDemo.h"
#include "platform/engine/Runtime.h"
#include "skins/SaveSkin.h"

void AdsDemo::payForFinishedVideo() {
  if (!saveskin) {
    engine::logError("AdsDemo.onRewardedVideoFinished paid for nothing: the main scene has not started yet");
    return;
  }
  const SaveSkin::WhenStored notice = [this] { Toast(); };
  if (isDown) {
    startTask(load());
    startTask(saveskin->save1(notice));
    isDown = false;
    Back(s12);
    return;
  }
  const std::array<bool*, 5> waiting{&SaveSkin::isSkin1, &SaveSkin::isSkin2, &SaveSkin::isSkin3, &SaveSkin::isSkin4,
                                     &SaveSkin::isSkin5};
  const std::array<engine::FrameTask (SaveSkin::*)(SaveSkin::WhenStored), 5> saves{
      &SaveSkin::save1, &SaveSkin::save2, &SaveSkin::save3, &SaveSkin::save4, &SaveSkin::save5};
  const std::array<engine::SceneObject*, 5> skinPanels{s7, s8, s9, s10, s11};
  for (std::size_t skin = 0; skin < waiting.size(); ++skin) {
    if (!*waiting[skin]) continue;
    startTask((saveskin.get()->*saves[skin])(notice));
    *waiting[skin] = false;
    Back(skinPanels[skin]);
    return;
  }
}
