// The watches of a shared field, told of each change as it is written: in the order they were
// made, only of their own field, only when the value changes, and never once they have ended, even
// when an earlier watch ends them while the change is being told.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/FlagWatch.h"
#include "state/Shared.h"

namespace {

TEST(FlagWatch, WatchesOfTheFieldAreToldInTheOrderTheyWereMade) {
  state::Flag flag{"Test.flag", false};
  state::Flag other{"Test.other", false};
  std::string told;
  state::FlagWatch first(flag, [&] { told += "first "; });
  state::FlagWatch ofOther(other, [&] { told += "other "; });
  state::FlagWatch second(flag, [&] { told += "second "; });
  flag = true;
  EXPECT_EQ(told, "first second ");
}

TEST(FlagWatch, OnlyANewValueIsToldAndEveryWriterTellsIt) {
  state::Number number{"Test.number", 0};
  std::vector<int> told;
  state::FlagWatch watch(number, [&] { told.push_back(number); });
  number = 0;
  number = 3;
  number = 3;
  number = 4;
  number.reset();
  EXPECT_EQ(told, (std::vector<int>{3, 4, 0}));
}

TEST(FlagWatch, AWatchEndedByAnEarlierOneWhileAChangeIsToldIsNotTold) {
  state::Flag flag{"Test.flag", false};
  std::vector<std::string> told;
  // On the heap, so that a call into the ended watch is a use after free that the sanitizer stops.
  std::unique_ptr<state::FlagWatch> later;
  state::FlagWatch ending(flag, [&] {
    told.push_back("ending");
    later.reset();
  });
  later = std::make_unique<state::FlagWatch>(flag, [&] { told.push_back("later"); });
  flag = true;
  EXPECT_EQ(told, std::vector<std::string>{"ending"});
  flag = false;
  EXPECT_EQ(told, (std::vector<std::string>{"ending", "ending"}));
}

TEST(FlagWatch, AWatchMayEndItselfWhileItIsTold) {
  state::Flag flag{"Test.flag", false};
  int told = 0;
  std::optional<state::FlagWatch> once;
  once.emplace(flag, [&] {
    ++told;
    once.reset();
  });
  flag = true;
  flag = false;
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(once.has_value());
}

}  // namespace
