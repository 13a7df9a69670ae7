// The bound of the drawn texts: filled far past it, the cache holds no more bytes than it allows,
// the texts used last are the ones it keeps, a text drawn again replaces its slot's old drawing, and
// a scene of thousands of labels drawn whole stays within it while each label still shows, and so
// does a label given a runaway text, cut to the most a label holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/TextCache.h"

namespace {

// A drawing of 100 x 10 pixels is 4,000 bytes; with its slot and key, a few more.
render::DrawnText drawing() { return {nullptr, 100, 10}; }
std::string slotOf(int index) { return "label " + std::to_string(index); }
std::string keyOf(int index) { return "text " + std::to_string(index); }

TEST(TextCacheTest, FilledPastItsBoundItKeepsTheMostRecentWithinIt) {
  constexpr std::size_t kBound = 40'000;
  render::TextCache cache(kBound);
  for (int index = 0; index < 1000; ++index) {
    cache.keep(slotOf(index), keyOf(index), drawing());
    ASSERT_LE(cache.bytes(), kBound) << "after " << index;
    // The first text is used at every frame, so it is never the least recently used.
    ASSERT_NE(cache.find(slotOf(0), keyOf(0)), nullptr) << "after " << index;
  }
  // Nine drawings of about 4,000 bytes fit in 40,000: the first, used last, and the eight newest.
  EXPECT_EQ(cache.size(), 9U);
  for (int index = 999; index > 991; --index) EXPECT_NE(cache.find(slotOf(index), keyOf(index)), nullptr) << index;
  EXPECT_EQ(cache.find(slotOf(991), keyOf(991)), nullptr);
  EXPECT_EQ(cache.find(slotOf(1), keyOf(1)), nullptr);
}

TEST(TextCacheTest, ANewDrawingInASlotReplacesItsOldOne) {
  render::TextCache cache(1'000'000);
  cache.keep("label", "old text", drawing());
  const std::size_t oneDrawing = cache.bytes();
  EXPECT_EQ(cache.find("label", "new text"), nullptr) << "a changed text is drawn again";
  cache.keep("label", "new text", drawing());
  EXPECT_EQ(cache.size(), 1U);
  EXPECT_EQ(cache.bytes(), oneDrawing);
  EXPECT_EQ(cache.find("label", "old text"), nullptr);
  EXPECT_NE(cache.find("label", "new text"), nullptr);
  cache.clear();
  EXPECT_EQ(cache.bytes(), 0U);
  EXPECT_EQ(cache.find("label", "new text"), nullptr);
}

TEST(TextCacheTest, ADrawingLargerThanTheBoundIsKeptAlone) {
  render::TextCache cache(10'000);
  cache.keep("small", "a", drawing());
  const render::DrawnText& large = cache.keep("large", "b", {nullptr, 100, 100});
  EXPECT_EQ(large.width, 100);
  EXPECT_EQ(cache.size(), 1U);
  EXPECT_NE(cache.find("large", "b"), nullptr);
}

class CrowdedSceneTest : public ::testing::Test {
 protected:
  CrowdedSceneTest() {
    render::initialiseSdl(false);
    runtime.log().addSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  // Labels of the full canvas width, 40 pixels high, all across the canvas's middle row.
  void drawLabels(const std::vector<std::string>& texts) {
    runtime.addScene(0, [&texts](engine::Scene& scene) {
      scene.root().addImage({0, 0, 0, 255});
      for (std::size_t index = 0; index < texts.size(); ++index) {
        scene.root().addChild("label" + std::to_string(index), {540, 40}).addLabel(texts[index]);
      }
    });
    ASSERT_FALSE(runtime.loadSceneNow(0));
    canvas.draw(*runtime.currentScene(), {});
  }
  // The white pixels of the canvas's middle rows, where the labels are.
  int ink() const {
    int inked = 0;
    for (int y = 460; y < 500; ++y) {
      for (int x = 0; x < 540; ++x) inked += canvas.pixel(x, y).r > 128 ? 1 : 0;
    }
    return inked;
  }

  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  render::OffscreenCanvas canvas{std::string(MODCATALOG_TEST_ASSETS)};
  std::vector<std::string> errors;
};

// Three thousand labels, each with a text of its own: unbounded, their textures took about 200 MiB.
TEST_F(CrowdedSceneTest, VeryManyLabelsStayWithinTheBound) {
  std::vector<std::string> texts;
  for (int index = 0; index < 3000; ++index) texts.push_back("Label number " + std::to_string(index) + " of the crowded scene");
  drawLabels(texts);
  const render::TextCache& drawn = canvas.renderer().texts();
  EXPECT_LE(drawn.bytes(), render::kTextCacheBytes);
  EXPECT_LT(drawn.size(), texts.size()) << "the bound was reached";
  EXPECT_GT(ink(), 0) << "the last label drawn shows";
}

// Two million characters drawn whole made no texture at all and showed nothing.
TEST_F(CrowdedSceneTest, ALabelOfARunawayTextShowsItsStart) {
  std::string runaway;
  while (runaway.size() < 2'000'000) runaway += "again and ";
  drawLabels({runaway});
  EXPECT_GT(ink(), 0);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("label0"), std::string::npos) << errors[0];
  EXPECT_LE(canvas.renderer().texts().bytes(), render::kTextCacheBytes);
}

}  // namespace
