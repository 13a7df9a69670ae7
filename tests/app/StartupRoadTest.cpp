// The start-up road is taken once per start of the main scene: consent events that come after it
// (a second information update, a failure, a form that closes after its error) take no second road,
// and a handler called before the scene's start step has nothing to work on and says so.
#include "support/MainScene.h"

namespace {

using testing_support::MainSceneTest;

TEST_F(MainSceneTest, ConsentEventsAfterTheStartUpRoadTakeNoSecondRoad) {
  struct Case {
    const char* name;
    void (*late)(platform::SimulatedConsent&);
  };
  const Case cases[] = {
      {"a second information update",
       [](platform::SimulatedConsent& consent) { consent.deliverInfoUpdated(platform::ConsentZone::None, platform::ConsentStatus::Unknown); }},
      {"an information failure", [](platform::SimulatedConsent& consent) { consent.deliverInfoFailed(2, "late"); }},
  };
  for (const Case& test : cases) {
    start();
    controller().Back(panel(3));
    test.late(app().consent());
    app().runFor(30);
    EXPECT_EQ(app().linesWith("api ads initialize").size(), 1U) << test.name;
    EXPECT_EQ(app().linesWith("api ads show 8").size(), 1U) << test.name;
    EXPECT_EQ(visiblePanels(), "s3") << test.name << ": the person stays where they went";
  }
}

TEST_F(MainSceneTest, AFormErrorWhileTheFormIsOpenAndItsCloseTakeOneRoad) {
  load({{.mode = platform::ConsentMode::Form}, {}});
  app().runFor(1.2);
  ASSERT_TRUE(app().consent().formOpen());
  app().consent().deliverFormError("broken while open");
  app().runFor(30);
  EXPECT_EQ(app().linesWith("api ads initialize").size(), 1U);
  EXPECT_EQ(app().linesWith("api ads initialize 135 consent=false").size(), 1U) << "the error came first and decided";
  EXPECT_EQ(app().linesWith("api ads show 8").size(), 1U);
  EXPECT_EQ(visiblePanels(), "s2");
}

TEST_F(MainSceneTest, AConsentHandlerCalledBeforeTheStartStepWritesAnErrorLineAndDoesNothing) {
  load();
  AdsDemo& fresh = controller();
  ASSERT_EQ(fresh.consentManager, nullptr) << "the start step has not run yet";
  fresh.requestConsentInfoUpdate();
  fresh.loadConsentForm();
  EXPECT_EQ(app().traceOf("error").size(), 2U);
  EXPECT_TRUE(app().linesWith("api consent").empty());
}

}  // namespace
