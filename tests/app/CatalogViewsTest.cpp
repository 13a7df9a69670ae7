// The catalogue on the main scene's panels: every shipped scene file loads; a mod's page shows its
// paragraphs by language, its screenshots and its preview; the mod list's titles follow their
// switches; the theme colours each group on its own; the skin view; the drag steps and limits.
#include <functional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "catalog/ModConfig.h"
#include "catalog/Palette.h"
#include "catalog/SetGameName.h"
#include "platform/engine/PointerInput.h"
#include "platform/render/Overlays.h"
#include "skins/ScrollImage.h"
#include "skins/SelectMod.h"
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

TEST(ShippedScenes, EverySceneFileLaysOutWithoutAFault) {
  const auto fault = host::checkScenes(app::definition());
  EXPECT_FALSE(fault.has_value()) << *fault;
  EXPECT_EQ(app::definition().scenes.size(), 6U);
}

class CatalogViewsTest : public MainSceneTest {
 protected:
  std::string textOf(const char* object) { return app().object(object).label()->text(); }
  bool visible(const char* object) { return app().object(object).activeInHierarchy(); }
  void showModPage(int mod, const char* language) {
    state::SelectMod::MOD = mod;
    app().device().setLanguage(language);
    controller().Back(panel(3));
    controller().Back(panel(5));
  }
};

TEST_F(CatalogViewsTest, AModsPageShowsItsParagraphsInTheDeviceLanguageItsScreenshotsAndItsPreview) {
  struct Case {
    int mod;
    const char* language;
    std::string_view first;
    std::string_view second;
  };
  const Case cases[] = {
      {2, "ru", ModConfig::AboutModeRU2, ModConfig::AboutModeRU2_2},
      {1, "de", ModConfig::AboutModeEN1, ModConfig::AboutModeEN1_2},
      {3, "ar", ModConfig::AboutModeArabic3, ModConfig::AboutModeArabic3_2},
      {1, "es", ModConfig::AboutModeSpanish1, ModConfig::AboutModeSpanish1_2},
      {3, "pt", ModConfig::AboutModePortuguese3, ModConfig::AboutModePortuguese3_2},
  };
  start();
  for (const Case& test : cases) {
    showModPage(test.mod, test.language);
    EXPECT_EQ(textOf("aboutFirst"), test.first) << test.mod << " " << test.language;
    EXPECT_EQ(textOf("aboutSecond"), test.second) << test.mod << " " << test.language;
    for (int mod = 1; mod <= 3; ++mod) {
      const bool chosen = mod == test.mod;
      for (const char* part : {"Screen1", "Screen2", "Preview"}) {
        const std::string name = "mod" + std::to_string(mod) + part;
        EXPECT_EQ(app().object(name).activeSelf(), chosen) << name << " for mod " << test.mod;
      }
    }
  }
}

TEST_F(CatalogViewsTest, AFourthModKeepsTheLastParagraphsShowsNoPictureAndLogsItsNumber) {
  start();
  showModPage(2, "en");
  app().clearTrace();
  showModPage(4, "en");
  EXPECT_EQ(textOf("aboutFirst"), ModConfig::AboutModeEN2);
  for (const char* name : {"mod1Screen1", "mod2Screen1", "mod3Screen2", "mod1Preview", "mod2Preview", "mod3Preview"}) {
    EXPECT_FALSE(app().object(name).activeSelf()) << name;
  }
  EXPECT_EQ(app().traceOf("log"), std::vector<std::string>{"15.000 log 4"});
  controller().Back(panel(6));
  for (const char* name : {"mod1Large", "mod2Large", "mod3Large"}) EXPECT_FALSE(app().object(name).activeSelf()) << name;
}

TEST_F(CatalogViewsTest, TheModListShowsTheEnglishTitleOnlyWhereTheNameSwitchIsOne) {
  const std::string_view saved = ModConfig::ModName2;
  ModConfig::ModName2 = "0";
  start();
  controller().Back(panel(3));
  app().frames(1);
  ModConfig::ModName2 = saved;
  EXPECT_EQ(textOf("mod1Name"), ModConfig::ModName1EN);
  EXPECT_EQ(textOf("mod2Name"), "") << "its laid-out text stays";
  EXPECT_EQ(textOf("mod3Name"), ModConfig::ModName3EN);
}

TEST_F(CatalogViewsTest, EachThemeGroupIsColouredOnItsOwn) {
  const std::string_view saved = ModConfig::ButtonColor;
  ModConfig::ButtonColor = "";
  const engine::Color laidOut = *catalog::palette().find(catalog::theme_entry::primary);
  start();
  ModConfig::ButtonColor = saved;
  EXPECT_EQ(app().object("homeMods").image()->color(), laidOut) << "as laid out";
  EXPECT_TRUE(app().linesWith("color homeMods").empty());
  EXPECT_EQ(app().object("s3Title").label()->color(), engine::parseHtmlColor(ModConfig::TextButtonColor));
  EXPECT_EQ(app().object("installBar").image()->color(), engine::parseHtmlColor(ModConfig::ColorProgressBar));
  EXPECT_TRUE(app().traceOf("error").empty());
}

TEST_F(CatalogViewsTest, ThemeListsWithNoEntriesChangeNothingAndLogNothing) {
  load();
  app().runtime().addScene(9, [](engine::Scene& scene) {
    auto& theme = scene.root().addChild("theme").addScript<SetGameName>();
    theme.buttons.clear();
    theme.Title.clear();
    theme.Loading.clear();
  });
  app().runtime().loadSceneNow(9);
  app().clearTrace();
  app().frames(2);
  EXPECT_TRUE(app().trace().empty());
}

TEST_F(CatalogViewsTest, TheSkinViewShowsTheChosenSkinAndLogsItsNumber) {
  start();
  app().clearTrace();
  controller().Back(panel(14));
  EXPECT_EQ(app().traceOf("log"), std::vector<std::string>{"15.000 log 0"});
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(app().object("chosenSkin" + std::to_string(k)).activeSelf());
  state::SelectMod::SKIN = 4;
  controller().Back(panel(4));
  controller().Back(panel(14));
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(app().object("chosenSkin" + std::to_string(k)).activeSelf(), k == 4) << k;
}

TEST_F(CatalogViewsTest, ADragMovesThePictureOneStepPerEventWithinItsLimitsThroughEitherInput) {
  struct Case {
    const char* name;
    bool upward;
    bool pointer;
    int events;
    float pictureY;
    float markerShift;
  };
  const Case cases[] = {{"43 upward, scripted", true, false, 60, 301, 860},
                        {"36 downward, scripted", false, false, 60, -252, -720},
                        {"43 upward, pointer", true, true, 60, 301, 860},
                        {"36 downward, pointer", false, true, 60, -252, -720}};
  for (const Case& test : cases) {
    start();
    controller().Back(panel(7));
    engine::SceneObject& figure = app().object("skin1Figure");
    engine::SceneObject& marker = app().object("skin1Marker");
    figure.setLocalPosition({0, 0, 0});
    const float markerStart = marker.localPosition().y;
    engine::PointerInput input(app().runtime());
    if (test.pointer) {
      const engine::Rect rect = figure.canvasRect();
      input.press(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    for (int i = 0; i < test.events; ++i) {
      if (test.pointer) {
        input.move(0, test.upward ? -3.0F : 11.0F);  // screen pixels, Y down
      } else {
        input.drag(figure, 0, test.upward ? 3.0F : -11.0F);
      }
    }
    EXPECT_FLOAT_EQ(figure.localPosition().y, test.pictureY) << test.name;
    EXPECT_FLOAT_EQ(marker.localPosition().y - markerStart, test.markerShift) << test.name;
    EXPECT_FLOAT_EQ(figure.localPosition().x, 0) << test.name;
  }
}

TEST_F(CatalogViewsTest, TheLimitsAreTestedBeforeTheStepAndASidewaysDragCountsAsDownward) {
  const std::tuple<float, float, float> cases[] = {{300, 1, 300}, {-250, -1, -250}, {300, -1, 293}, {10, 0, 3}};
  start();
  controller().Back(panel(7));
  engine::SceneObject& figure = app().object("skin1Figure");
  engine::PointerInput input(app().runtime());
  for (const auto& [from, dy, to] : cases) {
    figure.setLocalPosition({0, from, 0});
    input.drag(figure, 5, dy);
    EXPECT_FLOAT_EQ(figure.localPosition().y, to) << from << " " << dy;
  }
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) { return !engine::intersection(a, b).empty(); }

// A finger on the part of the figure that shows, again and again, until well past the drag's limit.
void dragPastTheLimit(engine::PointerInput& input, const engine::SceneObject& figure, float dy) {
  for (int event = 0; event < 100; ++event) {
    const engine::Rect shown = figure.visibleRect();
    input.press(shown.x + shown.width / 2, shown.y + shown.height / 2);
    input.move(0, -dy);
    input.release(shown.x + shown.width / 2, shown.y + shown.height / 2);
  }
}

TEST_F(CatalogViewsTest, AtBothLimitsEverySkinIsWholeInsideItsAreaAndItsMarkerStaysOnItsTrack) {
  start();
  for (int skin = 1; skin <= 5; ++skin) {
    const std::string n = std::to_string(skin);
    controller().Back(panel(6 + skin));
    engine::SceneObject& figure = app().object(("skin" + n + "Figure").c_str());
    const engine::Rect area = app().object(("skin" + n + "Area").c_str()).canvasRect();
    const engine::Rect track = app().object(("skin" + n + "Track").c_str()).canvasRect();
    const engine::Rect canvas{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    const engine::Rect covered[] = {app().object(("s" + std::to_string(6 + skin) + "Bar").c_str()).canvasRect(),
                                    app().object(("skin" + n + "Save").c_str()).canvasRect(),
                                    app().object(("skin" + n + "SaveNow").c_str()).canvasRect()};
    engine::PointerInput input(app().runtime());
    float travelled[2] = {0, 0};
    for (const float dy : {3.0F, -3.0F}) {
      dragPastTheLimit(input, figure, dy);
      const std::string where = "skin " + n + (dy > 0 ? " at the upper limit" : " at the lower limit");
      EXPECT_FLOAT_EQ(figure.localPosition().y, dy > 0 ? 305 : -255) << where;
      const engine::Rect drawn = figure.canvasRect();
      EXPECT_TRUE(inside(drawn, area)) << where << ": the whole character stays inside its area";
      travelled[dy > 0 ? 0 : 1] = drawn.y;
      const engine::Rect marker = app().object(("skin" + n + "Marker").c_str()).canvasRect();
      EXPECT_TRUE(inside(marker, canvas)) << where;
      EXPECT_TRUE(marker.y >= track.y - marker.height / 2 && marker.y + marker.height <= track.y + track.height + marker.height / 2)
          << where;
      for (const engine::Rect& control : covered) {
        EXPECT_FALSE(overlap(figure.visibleRect(), control)) << where;
        EXPECT_FALSE(overlap(marker, control)) << where;
      }
    }
    EXPECT_GT(travelled[1] - travelled[0], 200) << "skin " << n << ": a drag visibly moves the character";
  }
}

// A notice outlives the panel it was shown on: on every panel, in either direction of layout, it
// covers no control and no part of a character's area, and stays on the screen above the banner.
TEST_F(CatalogViewsTest, ANoticeCoversNoControlOnAnyPanel) {
  for (const char* language : {"en", "ar"}) {
    start();
    app().device().setLanguage(language);
    const engine::Rect canvas{0, 0, engine::kCanvasWidth, engine::kCanvasHeight - 80};
    for (int number = 1; number <= 15; ++number) {
      controller().Back(panel(number));
      app().frames(1);
      std::vector<const engine::SceneObject*> controls;
      const std::function<void(const engine::SceneObject&)> collect = [&](const engine::SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        if (object.button() != nullptr) controls.push_back(&object);
        for (const auto& child : object.children()) collect(*child);
      };
      collect(*panel(number));
      // The window's share note answers the home panel's share button: centred in the top bar, it
      // covers none of the home panel's controls.
      const SDL_Rect note = render::overlay_layout::shareNote;
      const engine::Rect shareNote{static_cast<float>(note.x), static_cast<float>(note.y), static_cast<float>(note.w),
                                   static_cast<float>(note.h)};
      EXPECT_FLOAT_EQ(shareNote.x + shareNote.width / 2, engine::kCanvasWidth / 2.0F);
      EXPECT_TRUE(inside(shareNote, engine::Rect{0, 0, engine::kCanvasWidth, 96})) << "in the top bar";
      for (const char* notice : {"toast", "skinToast", "shareNote"}) {
        if (std::string(notice) == "shareNote" && number != 2) continue;
        const engine::Rect rect = std::string(notice) == "shareNote" ? shareNote : app().object(notice).canvasRect();
        const std::string where = std::string(notice) + " on s" + std::to_string(number) + " (" + language + ")";
        EXPECT_TRUE(inside(rect, canvas)) << where;
        for (const engine::SceneObject* control : controls) EXPECT_FALSE(overlap(rect, control->canvasRect())) << where << " covers " << control->name();
        if (number >= 7 && number <= 11) {
          const std::string area = "skin" + std::to_string(number - 6) + "Area";
          EXPECT_FALSE(overlap(rect, app().object(area.c_str()).canvasRect())) << where << " covers the character's area";
        }
      }
    }
  }
}

// A panel's title stands in the middle of its bar, in either direction of layout, and clear of the
// back arrow.
TEST_F(CatalogViewsTest, EveryPanelsTitleIsCentredAndClearOfItsBackArrow) {
  for (const char* language : {"en", "ar"}) {
    start();
    app().device().setLanguage(language);
    for (int number = 3; number <= 15; ++number) {
      controller().Back(panel(number));
      app().frames(1);
      const std::string name = "s" + std::to_string(number);
      const engine::Rect title = app().object((name + "Title").c_str()).canvasRect();
      EXPECT_FLOAT_EQ(title.x + title.width / 2, engine::kCanvasWidth / 2) << name << " (" << language << ")";
      EXPECT_FALSE(overlap(title, app().object((name + "BackArrow").c_str()).canvasRect())) << name << " (" << language << ")";
    }
  }
}

TEST_F(CatalogViewsTest, TheNoticeOverTheInstallPageCoversNoneOfItsParts) {
  start();
  controller().Back(panel(12));
  const engine::Rect notice = app().object("toast").canvasRect();
  for (const char* part : {"installPreparing", "installBarTrack", "installButton", "firstPageBar"})
    EXPECT_FALSE(overlap(notice, app().object(part).canvasRect())) << part;
}

}  // namespace

namespace {

// Every object of the main scene that carries a button, with its rectangle on the canvas.
void collectButtons(const engine::SceneObject& object, std::vector<const engine::SceneObject*>& found) {
  if (object.button() != nullptr) found.push_back(&object);
  for (const auto& child : object.children()) collectButtons(*child, found);
}

// A control keeps clear of the banner and of the screen's sides, where a thumb holding the phone
// would press it by chance.
TEST_F(CatalogViewsTest, NoControlOfTheMainSceneSitsUnderTheBannerOrAgainstTheScreensSides) {
  load();
  std::vector<const engine::SceneObject*> buttons;
  collectButtons(app().scene().root(), buttons);
  ASSERT_GT(buttons.size(), 40U);
  const float bannerTop = engine::kCanvasHeight - 80;
  constexpr float kSideMargin = 12;
  for (const engine::SceneObject* button : buttons) {
    const engine::Rect rect = button->canvasRect();
    EXPECT_LE(rect.y + rect.height, bannerTop) << button->name();
    EXPECT_GE(rect.y, 0) << button->name();
    EXPECT_GE(rect.x, kSideMargin) << button->name();
    EXPECT_LE(rect.x + rect.width, engine::kCanvasWidth - kSideMargin) << button->name();
  }
}

}  // namespace
