#include "platform/engine/LayoutDirection.h"

#include <algorithm>
#include <array>

#include "platform/engine/DeviceLanguage.h"

namespace engine {

LayoutDirection layoutDirectionOf(std::string_view language) {
  // The languages of the world's phones written right to left, by their ISO 639-1 codes ("iw" is
  // Hebrew's old code, which some systems still report).
  static constexpr std::array<std::string_view, 10> kRightToLeft{"ar", "dv", "fa", "he", "iw", "ks", "ps", "sd", "ur", "yi"};
  const std::string_view code = languageCode(language);
  return std::find(kRightToLeft.begin(), kRightToLeft.end(), code) != kRightToLeft.end() ? LayoutDirection::RightToLeft
                                                                                          : LayoutDirection::LeftToRight;
}

}  // namespace engine
