// The watches of a flag, told of each announced change: in the order they were made, only of their
// own flag, and never once they have ended, even when an earlier watch ends them while the change
// is being announced.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/FlagWatch.h"

namespace {

TEST(FlagWatch, WatchesOfTheFlagAreToldInTheOrderTheyWereMade) {
  bool flag = false;
  bool other = false;
  std::string told;
  state::FlagWatch first(flag, [&] { told += "first "; });
  state::FlagWatch ofOther(other, [&] { told += "other "; });
  state::FlagWatch second(flag, [&] { told += "second "; });
  state::FlagWatch::announce(flag);
  EXPECT_EQ(told, "first second ");
}

TEST(FlagWatch, AWatchEndedByAnEarlierOneDuringAnAnnouncementIsNotTold) {
  bool flag = false;
  std::vector<std::string> told;
  // On the heap, so that a call into the ended watch is a use after free that the sanitizer stops.
  std::unique_ptr<state::FlagWatch> later;
  state::FlagWatch ending(flag, [&] {
    told.push_back("ending");
    later.reset();
  });
  later = std::make_unique<state::FlagWatch>(flag, [&] { told.push_back("later"); });
  state::FlagWatch::announce(flag);
  EXPECT_EQ(told, std::vector<std::string>{"ending"});
  state::FlagWatch::announce(flag);
  EXPECT_EQ(told, (std::vector<std::string>{"ending", "ending"}));
}

TEST(FlagWatch, AWatchMayEndItselfWhileItIsTold) {
  bool flag = false;
  int told = 0;
  std::optional<state::FlagWatch> once;
  once.emplace(flag, [&] {
    ++told;
    once.reset();
  });
  state::FlagWatch::announce(flag);
  state::FlagWatch::announce(flag);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(once.has_value());
}

}  // namespace
