// What the app tells a screen reader beyond its scene: the panel or dialog in front with its title,
// the notices, the screenshots' descriptions from the catalogue, the character that can be moved,
// the back arrows' word, the rating stars' ratings and the links among the buttons.
#pragma once

#include "platform/hosting/AccessibleHints.h"

namespace app {

host::AccessibleHints accessibleHints();

}  // namespace app
