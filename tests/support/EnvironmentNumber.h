// A whole number a long test run reads from the environment (its length, its seed), or the fallback
// when the variable is unset or empty.
#pragma once

#include <cstdlib>

namespace testing_support {

inline long environmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

}  // namespace testing_support
