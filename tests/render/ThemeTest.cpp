// A rebranded record reaches every themable pixel of every scene, the guides included. Each scene is
// drawn under two records of unusual colours, in every view a person meets (each panel of the main
// scene, and its rating prompt over the home panel), with every bar full: a pixel drawn in a theme
// colour under the first record is drawn in the same entry's colour under the second, and no pixel
// anywhere keeps a colour of the first.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Scenes.h"
#include "catalog/ModConfig.h"
#include "platform/render/OffscreenCanvas.h"
#include "support/AppFixture.h"
#include "support/SceneViews.h"

namespace {

struct Record {
  std::string_view button;
  std::string_view title;
  std::string_view progress;
};

constexpr Record kFirst{"#123456", "#654321", "#0F8F3F"};
constexpr Record kSecond{"#C01070", "#10C0D0", "#7070F0"};

// The record's theme colours for as long as it lives, then the shipped ones again.
class RecordColours {
 public:
  explicit RecordColours(const Record& record) {
    ModConfig::ButtonColor = record.button;
    ModConfig::TextButtonColor = record.title;
    ModConfig::ColorProgressBar = record.progress;
  }
  RecordColours(const RecordColours&) = delete;
  RecordColours& operator=(const RecordColours&) = delete;
  ~RecordColours() {
    ModConfig::ButtonColor = saved_.button;
    ModConfig::TextButtonColor = saved_.title;
    ModConfig::ColorProgressBar = saved_.progress;
  }

 private:
  Record saved_{ModConfig::ButtonColor, ModConfig::TextButtonColor, ModConfig::ColorProgressBar};
};

using Pixels = std::vector<engine::Color>;

// Every view of the scene under the record, its scripts started, every bar full.
std::vector<Pixels> drawn(int scene, const Record& record, render::OffscreenCanvas& canvas) {
  RecordColours colours(record);
  testing_support::resetSharedState();
  testing_support::RunningApp app;
  host::addScenes(app.runtime(), app::definition());
  app.runtime().loadSceneNow(scene);
  app.frames(2);
  std::vector<Pixels> views;
  for (const auto& view : testing_support::viewsOf(scene)) {
    view.show(app.scene());
    testing_support::forEachObject(app.scene().root(), [](engine::SceneObject& object) {
      if (object.image() != nullptr && object.image()->fillMode() != engine::FillMode::None) object.image()->setFillAmount(1);
    });
    canvas.draw(app.scene(), {});
    Pixels pixels;
    pixels.reserve(static_cast<std::size_t>(engine::kCanvasPixelWidth * engine::kCanvasPixelHeight));
    for (int y = 0; y < engine::kCanvasPixelHeight; ++y) {
      for (int x = 0; x < engine::kCanvasPixelWidth; ++x) pixels.push_back(canvas.pixel(x, y));
    }
    views.push_back(std::move(pixels));
  }
  testing_support::resetSharedState();
  return views;
}

engine::Color colourOf(std::string_view text) { return *engine::parseHtmlColor(text); }

TEST(ThemeTest, EveryThemablePixelOfEverySceneFollowsTheRecord) {
  render::OffscreenCanvas canvas{std::string(MODCATALOG_TEST_ASSETS)};
  const struct {
    const char* entry;
    engine::Color first;
    engine::Color second;
  } entries[] = {{"buttons", colourOf(kFirst.button), colourOf(kSecond.button)},
                 {"titles", colourOf(kFirst.title), colourOf(kSecond.title)},
                 {"bars", colourOf(kFirst.progress), colourOf(kSecond.progress)}};
  int themed[3] = {0, 0, 0};
  int guidesThemed = 0;
  for (const auto& [scene, layout] : app::definition().scenes) {
    const auto before = drawn(scene, kFirst, canvas);
    const auto after = drawn(scene, kSecond, canvas);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t view = 0; view < before.size(); ++view) {
      int faults = 0;
      for (std::size_t at = 0; at < before[view].size(); ++at) {
        for (std::size_t entry = 0; entry < 3; ++entry) {
          const bool wasThemed = before[view][at] == entries[entry].first;
          if (wasThemed) {
            ++themed[entry];
            if (scene >= 11) ++guidesThemed;
          }
          const bool moved = after[view][at] == entries[entry].second;
          const bool stayed = after[view][at] == entries[entry].first;
          if ((wasThemed && !moved) || stayed) {
            if (++faults <= 3) {
              ADD_FAILURE() << "scene " << scene << ", view " << view << ", pixel (" << at % engine::kCanvasPixelWidth << ", "
                            << at / engine::kCanvasPixelWidth << "): the " << entries[entry].entry << "' colour did not follow "
                            << "the record: " << engine::toHex(before[view][at]) << " became " << engine::toHex(after[view][at]);
            }
          }
        }
      }
    }
  }
  // Otherwise the test would prove nothing.
  for (std::size_t entry = 0; entry < 3; ++entry) EXPECT_GT(themed[entry], 1000) << entries[entry].entry;
  EXPECT_GT(guidesThemed, 1000) << "the guides' buttons and titles";
}

}  // namespace
