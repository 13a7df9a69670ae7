#include "links/RatingWindow.h"

#include "links/StoreLink.h"
#include "platform/engine/SceneObject.h"

void RatingWindow::setShown(bool shown) const {
  for (engine::Image* part : {rat, grey}) {
    if (part != nullptr) part->object().setActive(shown);
  }
}

void RatingActions::Open() { links::openStorePage(); }
