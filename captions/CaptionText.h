// Puts a caption's text on a label only when it differs from what the label shows, so that a
// script that shows its caption again at each change writes no trace line for text that stayed.
#pragma once

#include <string_view>

#include "platform/engine/Elements.h"

namespace captions {

void showCaption(engine::TextLabel* label, std::string_view text);

}  // namespace captions
