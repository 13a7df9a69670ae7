// The install pages: each fill makes exactly 100 steps from 1% to 100%, and what each page does when
// its bar is full and on the presses after that.
#include <string>
#include <vector>

#include "install/LoadFile.h"
#include "install/LoadFileMC_1.h"
#include "install/LoadFileMC_2.h"
#include "install/LoadFileMC_3.h"
#include "platform/engine/Scene.h"
#include "support/AppFixture.h"

namespace {

using testing_support::AppTest;
using testing_support::RunningApp;

struct Page {
  engine::SceneObject* bar;
  engine::SceneObject* percentage;
  engine::SceneObject* button;
  engine::SceneObject* rating;
  engine::SceneObject* backdrop;
};

// One install page of the given script type, with every object it refers to.
template <class Script>
Page layOutPage(engine::Scene& scene, Script& script) {
  auto& root = scene.root();
  auto& bar = root.addChild("bar").addImage({255, 255, 255, 255});
  bar.setFillMode(engine::FillMode::HorizontalFromStart);
  auto& percentage = root.addChild("percentage").addLabel("");
  auto& button = root.addChild("button").addLabel("···");
  script.loadingImage = &bar;
  script.loadingText = &percentage;
  script.btnText = &button;
  Page page{&bar.object(), &percentage.object(), &button.object(), nullptr, nullptr};
  if constexpr (std::is_same_v<Script, LoadFile>) {
    auto& rating = root.addChild("rating").addImage({250, 250, 250, 255});
    auto& backdrop = root.addChild("grey").addImage({0, 0, 0, 160});
    rating.object().setActive(false);
    backdrop.object().setActive(false);
    script.Rat = &rating;
    script.grey = &backdrop;
    page.rating = &rating.object();
    page.backdrop = &backdrop.object();
  }
  return page;
}

class InstallPageTest : public AppTest {
 protected:
  InstallPageTest() {
    for (state::Flag* completed : {&LoadFile::A, &LoadFileMC_1::A, &LoadFileMC_2::A, &LoadFileMC_3::A}) *completed = false;
    for (int scene : {11, 16, 21}) app.runtime().addScene(scene, [](engine::Scene&) {});
  }
  ~InstallPageTest() override { for (state::Flag* completed : {&LoadFile::A, &LoadFileMC_1::A, &LoadFileMC_2::A, &LoadFileMC_3::A}) *completed = false; }

  template <class Script>
  Script& load(Page& page) {
    Script* placed = nullptr;
    app.runtime().addScene(0, [&](engine::Scene& scene) {
      placed = &scene.root().addChild("page").addScript<Script>();
      page = layOutPage(scene, *placed);
    });
    app.runtime().loadSceneNow(0);
    app.frames(1);
    return *placed;
  }

  RunningApp app;
};

TEST_F(InstallPageTest, EachPageFillsInOneHundredStepsAndCompletesItsOwnWay) {
  struct Case {
    const char* page;
    bool percentage;
    const char* label;
    bool rating;
    int sceneAfter;
  };
  const Case cases[] = {{"LoadFile", true, "Install", true, 11},
                        {"LoadFileMC_1", false, "INSTALL", false, 0},
                        {"LoadFileMC_2", true, "Install", false, 16},
                        {"LoadFileMC_3", true, "Install", false, 21}};
  for (const Case& test : cases) {
    const std::string name = test.page;
    Page page{};
    InstallPage* script = nullptr;
    state::Flag* completed = nullptr;
    if (name == "LoadFile") {
      script = &load<LoadFile>(page);
      completed = &LoadFile::A;
    } else if (name == "LoadFileMC_1") {
      script = &load<LoadFileMC_1>(page);
      completed = &LoadFileMC_1::A;
    } else if (name == "LoadFileMC_2") {
      script = &load<LoadFileMC_2>(page);
      completed = &LoadFileMC_2::A;
    } else {
      script = &load<LoadFileMC_3>(page);
      completed = &LoadFileMC_3::A;
    }
    app.clearTrace();
    script->LoadingFile();
    app.runFor(4.99);
    EXPECT_FALSE(*completed) << name << ": not before five seconds";
    app.runFor(0.05);
    EXPECT_TRUE(*completed) << name;

    const auto fills = app.linesWith(" fill bar ");
    ASSERT_EQ(fills.size(), 100U) << name;
    EXPECT_NE(fills.back().find("0.9999993"), std::string::npos) << name;
    const auto percentages = app.linesWith(" text percentage ");
    if (test.percentage) {
      ASSERT_EQ(percentages.size(), 100U) << name;
      EXPECT_NE(percentages.front().find(" 1%"), std::string::npos) << percentages.front();
      EXPECT_NE(percentages[49].find(" 50%"), std::string::npos) << percentages[49];
      EXPECT_NE(percentages.back().find(" 100%"), std::string::npos) << percentages.back();
    } else {
      EXPECT_TRUE(percentages.empty()) << name;
    }
    EXPECT_EQ(page.button->label()->text(), test.label) << name;
    if (test.rating) {
      EXPECT_TRUE(page.rating->activeSelf());
      EXPECT_TRUE(page.backdrop->activeSelf());
      const auto shown = app.traceOf("show");
      ASSERT_EQ(shown.size(), 2U);
      EXPECT_NE(shown[0].find("rating"), std::string::npos) << "the prompt first, then its backdrop";
    }

    script->LoadingFile();
    app.frames(1);
    if (test.sceneAfter != 0) {
      EXPECT_EQ(app.scene().buildNumber(), test.sceneAfter) << name << ": a press after completion moves on";
      // The flag outlives the scene: the page loaded again moves on at the first press.
      Page again{};
      if (name == "LoadFile") script = &load<LoadFile>(again);
      if (name == "LoadFileMC_2") script = &load<LoadFileMC_2>(again);
      if (name == "LoadFileMC_3") script = &load<LoadFileMC_3>(again);
      script->LoadingFile();
      app.frames(1);
      EXPECT_EQ(app.scene().buildNumber(), test.sceneAfter) << name;
    } else {
      EXPECT_EQ(app.scene().buildNumber(), 0) << name << " has nowhere to go";
    }
  }
}

TEST_F(InstallPageTest, TheInstallLabelSpeaksTheDeviceLanguage) {
  const std::pair<const char*, const char*> languages[] = {
      {"ru", "Установить"}, {"es", "Instalar"}, {"pt", "Instale"}, {"ar", "تثبيت"}, {"fr", "Install"}};
  for (const auto& [language, label] : languages) {
    LoadFileMC_2::A = false;
    app.device().setLanguage(language);
    Page page{};
    load<LoadFileMC_2>(page).LoadingFile();
    app.runFor(5.1);
    EXPECT_EQ(page.button->label()->text(), label) << language;
  }
}

}  // namespace
