// The controller's notice: up from 1 s to 3 s after the call, in the language of the moment its text
// is set, with overlapping notices sharing one label.
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

TEST_F(MainSceneTest, TheNoticeShowsFromOneToThreeSecondsAfterTheCall) {
  start();
  app().clearTrace();
  controller().Toast();
  app().runFor(4);
  EXPECT_EQ(app().trace(), (std::vector<std::string>{"16.000 text toast Saved to Gallery", "16.000 show toast",
                                                     "18.000 hide toast"}));
}

TEST_F(MainSceneTest, TheNoticeSpeaksTheLanguageReadWhenItsTextIsSet) {
  const std::pair<const char*, const char*> languages[] = {{"ru", "Загружено в галерею"},
                                                           {"es", "Guardado en la galería"},
                                                           {"pt", "Salvo na Galeria"},
                                                           {"ar", "تم الحفظ في المعرض"},
                                                           {"de", "Saved to Gallery"}};
  for (const auto& [code, text] : languages) {
    start();
    app().device().setLanguage("en");
    controller().Toast();
    app().runFor(0.5);
    app().device().setLanguage(code);
    app().runFor(1);
    EXPECT_EQ(controller().toast->text(), text) << code;
  }
}

TEST_F(MainSceneTest, OverlappingNoticesAreHiddenByTheFirstToEnd) {
  start();
  controller().Toast();
  app().runFor(1);
  controller().Toast();
  app().clearTrace();
  app().runFor(4);
  EXPECT_EQ(app().trace(), (std::vector<std::string>{"16.000 text toast Saved to Gallery", "16.000 show toast",
                                                     "17.000 text toast Saved to Gallery", "18.000 hide toast"}));
}

}  // namespace
