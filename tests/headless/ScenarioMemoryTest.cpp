// The memory a parsed scenario holds: a scenario of 100,000 command lines, its text included, must
// parse into less than 8 MiB, at its peak as at its end. Every allocation of this test program is
// counted by the replaced global operator new below, so nothing the parser keeps can hide.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <variant>

#include "platform/host/Scenario.h"
#include "support/LongScenario.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* counted(std::size_t size) {
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  const std::size_t live = liveBytes += malloc_usable_size(memory);
  for (std::size_t peak = peakBytes; live > peak && !peakBytes.compare_exchange_weak(peak, live);) {
  }
  return memory;
}

void released(void* memory) {
  if (memory == nullptr) return;
  liveBytes -= malloc_usable_size(memory);
  std::free(memory);
}

constexpr std::size_t kBound = 8 * 1024 * 1024;

TEST(ScenarioMemory, AHundredThousandLinesParseIntoLessThanEightMebibytes) {
  const std::size_t before = liveBytes;
  peakBytes = before;
  {
    auto parsed = host::parseScenario(testing_support::longScenario(100'000));
    ASSERT_TRUE(std::holds_alternative<host::Scenario>(parsed)) << std::get<host::ScenarioError>(parsed).message;
    EXPECT_EQ(std::get<host::Scenario>(parsed).size(), 100'000U);
    const std::size_t held = liveBytes - before;
    EXPECT_LT(held, kBound) << held / 100'000 << " bytes a line";
  }
  EXPECT_LT(peakBytes - before, kBound);
}

}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* memory) noexcept { released(memory); }
void operator delete[](void* memory) noexcept { released(memory); }
void operator delete(void* memory, std::size_t) noexcept { released(memory); }
void operator delete[](void* memory, std::size_t) noexcept { released(memory); }
