// Shows the pictures of a set that a choice names (1 the first, ...) after hiding them all, in the
// set's order; a choice outside the set shows none. A choice may name a group of pictures, such as
// a mod's two screenshots. Pictures that are not set are skipped.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "platform/engine/Elements.h"

namespace catalog {

void showOnly(std::initializer_list<engine::Picture*> pictures, int chosen, std::size_t perChoice = 1);

}  // namespace catalog
