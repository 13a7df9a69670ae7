// The shared static state at process start. This file reads it before anything else in the test
// binary can have written it, in a test that runs first in its own process under CTest.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "app/SharedState.h"

namespace {

TEST(SharedState, EveryFieldHoldsItsInitialValueAtProcessStart) {
  app::visitSharedState([](std::string_view name, const auto& field, auto atStart) { EXPECT_EQ(field, atStart) << name; });
}

// A reset that missed a field would leave one test's writes to the next.
TEST(SharedState, AResetPutsEveryFieldBackAfterAllWereChanged) {
  app::visitSharedState([](std::string_view name, auto& field, auto atStart) {
    if constexpr (std::is_same_v<decltype(atStart), bool>) {
      field = !atStart;
    } else if constexpr (std::is_same_v<decltype(atStart), std::int32_t>) {
      field = atStart + 7;
    } else {
      field = "changed";
    }
    EXPECT_NE(field, atStart) << name;
  });
  app::resetSharedState();
  app::visitSharedState([](std::string_view name, const auto& field, auto atStart) { EXPECT_EQ(field, atStart) << name; });
}

TEST(SharedState, TheControllersKeyIsTheConfiguredKey) {
  EXPECT_EQ(AdsDemo::appKey, ModConfig::ironsourse);
  EXPECT_EQ(AdsDemo::appKey.size(), 48U);
}

}  // namespace
