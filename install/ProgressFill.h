// The fill that every install bar makes: from 0.01 in steps of 0.01 added in single precision, one
// step every 0.05 s while the value stays below 1. After 99 additions the value is 0.9999993, still
// below 1, so a fill makes exactly 100 steps, 1% to 100%, in five seconds at the least; the same sums
// in double precision would stop at 99%.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/FrameTask.h"

namespace install {

// Fills the bar and, when there is one, writes the percentage on the label ("37%").
engine::FrameTask fillInHundredSteps(engine::Image* bar, engine::TextLabel* percentage = nullptr);

}  // namespace install
