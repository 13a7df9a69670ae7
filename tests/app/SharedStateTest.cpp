// The shared static state at process start. This file reads it before anything else in the test
// binary can have written it, in a test that runs first in its own process under CTest.
#include <gtest/gtest.h>

#include "app/AdsDemo.h"
#include "app/Splash.h"
#include "app/Splash1.h"
#include "skins/SaveSkin.h"
#include "skins/SelectMod.h"

namespace {

TEST(SharedState, EveryFieldHoldsItsInitialValueAtProcessStart) {
  EXPECT_EQ(SelectMod::MOD, 0);
  EXPECT_EQ(SelectMod::SKIN, 0);
  for (bool waiting : {SaveSkin::isSkin1, SaveSkin::isSkin2, SaveSkin::isSkin3, SaveSkin::isSkin4, SaveSkin::isSkin5}) {
    EXPECT_FALSE(waiting);
  }
  EXPECT_FALSE(AdsDemo::ads);
  EXPECT_FALSE(AdsDemo::interIsShow);
  EXPECT_FALSE(AdsDemo::isDown);
  EXPECT_FALSE(AdsDemo::LoadA);
  EXPECT_FALSE(AdsDemo::A);
  EXPECT_EQ(Splash::SceneNumber, 0);
  EXPECT_EQ(Splash1::SceneNumber1, 1);
}

TEST(SharedState, TheControllersKeyIsTheConfiguredKey) {
  EXPECT_EQ(AdsDemo::appKey, ModConfig::ironsourse);
  EXPECT_EQ(AdsDemo::appKey.size(), 48U);
}

}  // namespace
