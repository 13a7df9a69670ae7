#include "skins/ShowOne.h"

#include "platform/engine/SceneObject.h"

namespace skins {

void showOnly(std::initializer_list<engine::Picture*> pictures, int chosen) {
  for (engine::Picture* picture : pictures) {
    if (picture != nullptr) picture->object().setActive(false);
  }
  if (chosen < 1 || chosen > static_cast<int>(pictures.size())) return;
  if (engine::Picture* shown = pictures.begin()[chosen - 1]) shown->object().setActive(true);
}

}  // namespace skins
