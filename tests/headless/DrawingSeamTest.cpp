// What the drawing module's side of the seam gives back for each way its work can end: the value,
// or a failure carrying the reason, and never an exception.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/host/Drawing.h"

namespace {

std::string reasonOf(const host::DrawingOutcome<int>& outcome) {
  const auto* failure = std::get_if<host::DrawingFailure>(&outcome);
  return failure != nullptr ? failure->reason : "no failure";
}

TEST(DrawingSeam, AResultPassesThroughAsItsValue) {
  const auto outcome = host::atTheSeam([] { return 7; });
  ASSERT_TRUE(std::holds_alternative<int>(outcome));
  EXPECT_EQ(std::get<int>(outcome), 7);
}

TEST(DrawingSeam, AMoveOnlyResultIsHandedOver) {
  auto outcome = host::atTheSeam([] { return std::make_unique<int>(3); });
  auto value = std::get<0>(std::move(outcome));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(*value, 3);
}

TEST(DrawingSeam, EveryThrowArrivesAsAFailureValue) {
  EXPECT_EQ(reasonOf(host::atTheSeam([]() -> int { throw std::runtime_error("cannot open a window: planted"); })),
            "cannot open a window: planted");
  EXPECT_EQ(reasonOf(host::atTheSeam([]() -> int { throw std::bad_alloc(); })), std::bad_alloc().what());
  EXPECT_EQ(reasonOf(host::atTheSeam([]() -> int { throw 42; })), "the drawing failed for a reason it did not name");
}

static_assert(noexcept(host::atTheSeam([]() -> int { throw 1; })));

}  // namespace
