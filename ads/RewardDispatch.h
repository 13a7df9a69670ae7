// What a finished rewarded video pays for, as an ordered table of claims read top to bottom: the
// first claim whose flag is set when the video finishes is paid and its flag cleared; one claim per
// video. The table's owner says what each claim is; this part knows only the order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "state/Shared.h"

namespace ads {

class RewardDispatch {
 public:
  struct Claim {
    // Set while the claim waits for a video; the dispatch clears it before paying.
    state::Flag* waiting;
    std::function<void()> pay;
  };

  explicit RewardDispatch(std::vector<Claim> claims) : claims_(std::move(claims)) {}

  // Pays the first waiting claim; false when none was waiting.
  bool payFirstWaiting() const;

 private:
  std::vector<Claim> claims_;
};

}  // namespace ads
