#include "links/StarButtons.h"

#include <array>

#include "platform/engine/SceneObject.h"

namespace {

void setShown(engine::Button* button, bool shown) {
  if (button != nullptr) button->object().setActive(shown);
}

}  // namespace

void StarButtons::highlight(int stars, Others others) const {
  const std::array<engine::Button*, 5> highlighted{button11, button22, button33, button44, button55};
  for (int k = 0; k < 5; ++k) {
    if (k < stars) {
      setShown(highlighted[static_cast<std::size_t>(k)], true);
    } else if (others == Others::Hidden) {
      setShown(highlighted[static_cast<std::size_t>(k)], false);
    }
  }
  const bool rated = stars >= 4;
  setShown(close, !rated);
  setShown(market, rated);
}

void StarButtons::hideHighlightsAndActions() const {
  for (engine::Button* button : {close, market, button11, button22, button33, button44, button55}) setShown(button, false);
}
