// The base of the engine's tests: a runtime on a virtual clock of 60 frames a second, with the
// error lines it logs collected, so that each test file writes only the scenes and scripts it is
// about.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Runtime.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    runtime.log().addSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }

  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  std::vector<std::string> errors;
};

}  // namespace testing_support
