// Every static field that the app's scripts share, with the value it holds when the process starts:
// the one list of them, for whatever must know them all, such as a host that runs the app again in
// the same process and a test that checks the values at process start. A new shared field is added
// here, or neither knows of it.
#pragma once

#include <cstdint>
#include <string_view>

#include "ads/AdvertisingSetup.h"
#include "app/AdsDemo.h"
#include "app/Splash.h"
#include "app/Splash1.h"
#include "install/LoadFile.h"
#include "install/LoadFileMC_1.h"
#include "install/LoadFileMC_2.h"
#include "install/LoadFileMC_3.h"
#include "skins/SaveSkin.h"
#include "skins/SelectMod.h"

namespace app {

// Calls visit(name, field, value at process start) for each shared field, in the order of their
// owners: the splash counters, the pick, the waiting skins, the controller's fields, the install
// pages' completion flags, whether a rewarded video is ready.
template <class Visit>
void visitSharedState(Visit&& visit) {
  visit("Splash.SceneNumber", Splash::SceneNumber, std::int32_t{0});
  visit("Splash1.SceneNumber1", Splash1::SceneNumber1, std::int32_t{1});
  visit("SelectMod.MOD", SelectMod::MOD, std::int32_t{0});
  visit("SelectMod.SKIN", SelectMod::SKIN, std::int32_t{0});
  visit("SaveSkin.isSkin1", SaveSkin::isSkin1, false);
  visit("SaveSkin.isSkin2", SaveSkin::isSkin2, false);
  visit("SaveSkin.isSkin3", SaveSkin::isSkin3, false);
  visit("SaveSkin.isSkin4", SaveSkin::isSkin4, false);
  visit("SaveSkin.isSkin5", SaveSkin::isSkin5, false);
  visit("AdsDemo.appKey", AdsDemo::appKey, std::string_view{ModConfig::ironsourse});
  visit("AdsDemo.ads", AdsDemo::ads, false);
  visit("AdsDemo.interIsShow", AdsDemo::interIsShow, false);
  visit("AdsDemo.isDown", AdsDemo::isDown, false);
  visit("AdsDemo.LoadA", AdsDemo::LoadA, false);
  visit("AdsDemo.A", AdsDemo::A, false);
  visit("LoadFile.A", LoadFile::A, false);
  visit("LoadFileMC_1.A", LoadFileMC_1::A, false);
  visit("LoadFileMC_2.A", LoadFileMC_2::A, false);
  visit("LoadFileMC_3.A", LoadFileMC_3::A, false);
  visit("AdvertisingSetup.rewardedVideoReady", ads::AdvertisingSetup::rewardedVideoReady, false);
}

// Puts every shared field back to its value at process start.
inline void resetSharedState() {
  visitSharedState([](std::string_view, auto& field, auto atStart) { field = atStart; });
}

}  // namespace app
