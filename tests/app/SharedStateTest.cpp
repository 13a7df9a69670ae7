// The shared static state at process start, and its reset between runs. The fields are written
// and read here by their own names, not through the list that the reset walks, so that a field
// missing from that list fails here. This file reads the state before anything else in the test
// binary can have written it, in a test that runs first in its own process under CTest.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdvertisingSetup.h"
#include "app/AdsDemo.h"
#include "app/Splash.h"
#include "app/Splash1.h"
#include "install/LoadFile.h"
#include "install/LoadFileMC_1.h"
#include "install/LoadFileMC_2.h"
#include "install/LoadFileMC_3.h"
#include "state/Shared.h"
#include "state/SharedState.h"

namespace {

struct Field {
  std::string name;
  // The value at process start, as the field's text.
  std::string atStart;
  std::function<void()> change;
  std::function<std::string()> read;
};

template <class T>
Field field(std::string name, state::Shared<T>& shared, T changed) {
  return {std::move(name), state::Shared<T>(std::string_view("Test.copy"), shared.atStart()).text(),
          [&shared, changed] { shared = changed; }, [&shared] { return shared.text(); }};
}

std::vector<Field> everySharedField() {
  return {
      field("Splash.SceneNumber", Splash::SceneNumber, 1),
      field("Splash1.SceneNumber1", Splash1::SceneNumber1, 2),
      field("SelectMod.MOD", state::SelectMod::MOD, 4),
      field("SelectMod.SKIN", state::SelectMod::SKIN, 3),
      field("SaveSkin.isSkin1", state::SaveSkin::isSkin1, true),
      field("SaveSkin.isSkin2", state::SaveSkin::isSkin2, true),
      field("SaveSkin.isSkin3", state::SaveSkin::isSkin3, true),
      field("SaveSkin.isSkin4", state::SaveSkin::isSkin4, true),
      field("SaveSkin.isSkin5", state::SaveSkin::isSkin5, true),
      field("AdsDemo.ads", state::AdsDemo::ads, true),
      field("AdsDemo.interIsShow", state::AdsDemo::interIsShow, true),
      field("AdsDemo.isDown", state::AdsDemo::isDown, true),
      field("AdsDemo.LoadA", state::AdsDemo::LoadA, true),
      field("AdsDemo.A", state::AdsDemo::A, true),
      field("LoadFile.A", LoadFile::A, true),
      field("LoadFileMC_1.A", LoadFileMC_1::A, true),
      field("LoadFileMC_2.A", LoadFileMC_2::A, true),
      field("LoadFileMC_3.A", LoadFileMC_3::A, true),
      field("AdvertisingSetup.rewardedVideoReady", ads::AdvertisingSetup::rewardedVideoReady, true),
  };
}

TEST(SharedState, EveryFieldHoldsItsInitialValueAtProcessStart) {
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Splash.SceneNumber", "0"}, {"Splash1.SceneNumber1", "1"}, {"SelectMod.MOD", "0"}, {"SelectMod.SKIN", "0"},
      {"SaveSkin.isSkin1", "0"},   {"SaveSkin.isSkin2", "0"},     {"SaveSkin.isSkin3", "0"}, {"SaveSkin.isSkin4", "0"},
      {"SaveSkin.isSkin5", "0"},   {"AdsDemo.ads", "0"},          {"AdsDemo.interIsShow", "0"},
      {"AdsDemo.isDown", "0"},     {"AdsDemo.LoadA", "0"},        {"AdsDemo.A", "0"},
      {"LoadFile.A", "0"},         {"LoadFileMC_1.A", "0"},       {"LoadFileMC_2.A", "0"},
      {"LoadFileMC_3.A", "0"},     {"AdvertisingSetup.rewardedVideoReady", "0"}};
  const std::vector<Field> fields = everySharedField();
  ASSERT_EQ(fields.size(), expected.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].name, expected[i].first);
    EXPECT_EQ(fields[i].read(), expected[i].second) << fields[i].name;
  }
}

TEST(SharedState, TheListHoldsEveryFieldByItsNameAndNothingElse) {
  std::set<std::string> listed;
  state::SharedField::forEach([&listed](const state::SharedField& shared) { listed.emplace(shared.name()); });
  std::set<std::string> named;
  for (const Field& each : everySharedField()) named.insert(each.name);
  EXPECT_EQ(listed, named);
}

// A reset that missed a field would leave one test's writes to the next.
TEST(SharedState, AResetPutsEveryFieldBackAfterAllWereChanged) {
  for (const Field& each : everySharedField()) {
    each.change();
    EXPECT_NE(each.read(), each.atStart) << each.name;
  }
  state::SharedField::resetAll();
  for (const Field& each : everySharedField()) EXPECT_EQ(each.read(), each.atStart) << each.name;
}

TEST(SharedState, TheStateLineShowsThePickTheWaitingSkinsAndTheControllersFlagsInThatOrder) {
  std::string line;
  state::SharedField::forEach([&line](const state::SharedField& shared) {
    if (shared.traced()) line += std::string(line.empty() ? "" : " ") + std::string(shared.fieldName());
  });
  EXPECT_EQ(line, "MOD SKIN isSkin1 isSkin2 isSkin3 isSkin4 isSkin5 ads interIsShow isDown LoadA");
}

TEST(SharedState, TheControllersKeyIsTheConfiguredKey) {
  EXPECT_EQ(AdsDemo::appKey, ModConfig::ironsourse);
  EXPECT_EQ(AdsDemo::appKey.size(), 48U);
}

}  // namespace
