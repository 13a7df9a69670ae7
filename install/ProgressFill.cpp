#include "install/ProgressFill.h"

#include <cmath>
#include <string>

namespace install {
namespace {
constexpr float kFillStart = 0.01F;
constexpr float kFillStep = 0.01F;
constexpr double kStepSeconds = 0.05;
}  // namespace

engine::FrameTask fillInHundredSteps(engine::Image* bar, engine::TextLabel* percentage) {
  float fill = kFillStart;
  co_await engine::waitSeconds(kStepSeconds);
  while (true) {
    if (bar != nullptr) bar->setFillAmount(fill);
    if (percentage != nullptr) {
      const float hundredths = fill * 100.0F;
      percentage->setText(std::to_string(std::lround(hundredths)) + "%");
    }
    fill += kFillStep;
    if (!(fill < 1.0F)) break;
    co_await engine::waitSeconds(kStepSeconds);
  }
}

}  // namespace install
