// Shows the one picture of a set that a choice names (1 the first, ...) after hiding them all; a
// choice outside the set shows none. Pictures that are not set are skipped.
#pragma once

#include <initializer_list>

#include "platform/engine/Elements.h"

namespace skins {

void showOnly(std::initializer_list<engine::Picture*> pictures, int chosen);

}  // namespace skins
