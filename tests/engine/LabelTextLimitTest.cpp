// A label holds at most kLongestLabelBytes of text: a longer one is cut on a whole character, with
// one error line that names the object and the limit, so that a runaway text neither vanishes
// silently in the drawing nor costs a texture of hundreds of megabytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Elements.h"
#include "platform/engine/Runtime.h"

namespace {

constexpr std::size_t kLimit = engine::kLongestLabelBytes;

struct LabelCase {
  const char* what;
  std::string text;
  std::size_t keptBytes;
  bool reported;
};

TEST(LabelTextLimitTest, ALongerTextIsCutOnAWholeCharacterWithAnErrorLine) {
  // "ж" is two bytes: after one "a", the limit falls inside one, which must not be kept half.
  std::string cyrillic = "a";
  while (cyrillic.size() < kLimit + 1) cyrillic += "ж";
  const std::vector<LabelCase> cases{
      {"empty", "", 0, false},
      {"at the limit", std::string(kLimit, 'a'), kLimit, false},
      {"one byte over", std::string(kLimit + 1, 'a'), kLimit, true},
      {"two million characters", std::string(2'000'000, 'a'), kLimit, true},
      {"a two-byte character across the limit", cyrillic, kLimit - 1, true},
      {"a four-byte character across the limit", std::string(kLimit - 2, 'a') + "\U0001F600", kLimit - 2, true},
  };
  for (const auto& labelCase : cases) {
    engine::VirtualClock clock{60};
    engine::Device device;
    engine::Runtime runtime{clock, device};
    std::vector<std::string> errors;
    runtime.log().addSink([&errors](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    runtime.addScene(0, [&labelCase](engine::Scene& scene) { scene.root().addChild("caption").addLabel(labelCase.text); });
    ASSERT_FALSE(runtime.loadSceneNow(0)) << labelCase.what;
    const std::string& kept = runtime.currentScene()->find("caption")->label()->text();
    EXPECT_EQ(kept.size(), labelCase.keptBytes) << labelCase.what;
    EXPECT_EQ(kept, labelCase.text.substr(0, labelCase.keptBytes)) << labelCase.what;
    ASSERT_EQ(errors.size(), labelCase.reported ? 1U : 0U) << labelCase.what;
    if (labelCase.reported) {
      EXPECT_EQ(errors[0], "The label of caption was given a text of " + std::to_string(labelCase.text.size()) +
                               " bytes, more than the " + std::to_string(kLimit) + " a label holds; it is cut to them");
    }
  }
}

}  // namespace
