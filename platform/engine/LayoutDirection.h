// The direction a layout reads in, from the device language: right to left for the languages
// written that way, whose phones mirror every screen, left to right for the rest.
#pragma once

#include <string_view>

namespace engine {

enum class LayoutDirection { LeftToRight, RightToLeft };

// `language` is an ISO 639-1 code such as "ar"; a region after it ("ar-EG", "fa_IR") is ignored, as
// languageCode (DeviceLanguage.h) reads it.
LayoutDirection layoutDirectionOf(std::string_view language);

}  // namespace engine
