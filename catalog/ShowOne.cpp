#include "catalog/ShowOne.h"

#include "platform/engine/SceneObject.h"

namespace catalog {

void showOnly(std::initializer_list<engine::Picture*> pictures, int chosen, std::size_t perChoice) {
  for (engine::Picture* picture : pictures) {
    if (picture != nullptr) picture->object().setActive(false);
  }
  if (chosen < 1 || static_cast<std::size_t>(chosen) * perChoice > pictures.size()) return;
  const auto* first = pictures.begin() + (static_cast<std::size_t>(chosen) - 1) * perChoice;
  for (const auto* picture = first; picture != first + perChoice; ++picture) {
    if (*picture != nullptr) (*picture)->object().setActive(true);
  }
}

}  // namespace catalog
