// The configuration record's 45 catalogue texts by field name, for tests that check every one.
#pragma once

#include <span>
#include <string_view>

namespace testing_support {

struct CatalogText {
  const char* field;
  std::string_view text;
};

std::span<const CatalogText> catalogTitles();
std::span<const CatalogText> catalogDescriptions();

}  // namespace testing_support
