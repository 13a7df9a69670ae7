// What a finished rewarded video pays for, decided from the waiting claims as they stand when it
// finishes: the install first, then the lowest-numbered waiting skin; one claim per video.
#include <array>

#include "app/AdsDemo.h"
#include "skins/SaveSkin.h"

void AdsDemo::payForFinishedVideo() {
  if (isDown) {
    startTask(load());
    Toast();
    isDown = false;
    Back(s12);
    return;
  }
  const std::array<bool*, 5> waiting{&SaveSkin::isSkin1, &SaveSkin::isSkin2, &SaveSkin::isSkin3, &SaveSkin::isSkin4,
                                     &SaveSkin::isSkin5};
  const std::array<engine::SceneObject*, 5> skinPanels{s7, s8, s9, s10, s11};
  for (std::size_t skin = 0; skin < waiting.size(); ++skin) {
    if (!*waiting[skin]) continue;
    *waiting[skin] = false;
    Back(skinPanels[skin]);
    Toast();
    return;
  }
}
