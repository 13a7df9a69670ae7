#include "state/FlagWatch.h"

#include <algorithm>
#include <vector>

namespace state {
namespace {

std::vector<FlagWatch*>& watches() {
  static std::vector<FlagWatch*> all;
  return all;
}

}  // namespace

FlagWatch::FlagWatch(const SharedField& field, std::function<void()> changed)
    : field_(&field), changed_(std::move(changed)) {
  watches().push_back(this);
}

FlagWatch::~FlagWatch() { std::erase(watches(), this); }

void FlagWatch::announce(const SharedField& field) {
  // A copy, since a watch told may end itself or another; one that has ended is not told.
  const std::vector<FlagWatch*> told = watches();
  for (FlagWatch* watch : told) {
    // Whether it still lives is asked first: the fields of one that has ended are freed memory.
    if (std::ranges::find(watches(), watch) != watches().end() && watch->field_ == &field) watch->changed_();
  }
}

}  // namespace state
