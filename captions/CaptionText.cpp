/*
 * Sets a label's text on change; callers may pass a null label.
 */
#include "captions/CaptionText.h"

#include <string>

namespace captions {

void showCaption(engine::TextLabel* label, std::string_view text) {
  if (label != nullptr && label->text() != text) label->setText(std::string(text));
}

}  // namespace captions
