#include "app/ScriptCatalog.h"

#include "app/AdsDemo.h"
#include "app/DialogBackKey.h"
#include "captions/GuideButtonCaption.h"
#include "captions/InstallBarCaptions.h"
#include "app/InertScripts.h"
#include "captions/LocalizedLabel.h"
#include "app/SceneBackKey.h"
#include "links/ShowOnPress.h"
#include "app/Splash.h"
#include "app/Splash1.h"
#include "captions/VideoPagePrompt.h"
#include "app/backAndroid1.h"
#include "app/load_notad.h"
#include "catalog/SetAbout1.h"
#include "catalog/SetAbout2.h"
#include "catalog/SetGameName.h"
#include "catalog/ScreenshotTurn.h"
#include "catalog/ScreenshotViewer.h"
#include "catalog/SetScreen.h"
#include "catalog/SetSelectModName.h"
#include "install/LoadFile.h"
#include "install/LoadFileMC_1.h"
#include "install/LoadFileMC_2.h"
#include "install/LoadFileMC_3.h"
#include "install/down.h"
#include "links/CloseRat.h"
#include "links/CloseRatImage.h"
#include "links/OpenPolicy.h"
#include "links/Rat.h"
#include "links/Share.h"
#include "links/Stars.h"
#include "links/starsactive.h"
#include "skins/SaveSkin.h"
#include "skins/ScrollImage.h"
#include "skins/Select1024.h"
#include "skins/SelectMod.h"
#include "skins/SetSkinImage.h"
#include "skins/WaitingSkinPage.h"

namespace app {

const engine::ScriptRegistry& scriptCatalog() {
  static const engine::ScriptRegistry registry = [] {
    engine::ScriptRegistry scripts;
    scripts.add<AdsDemo>();
    scripts.add<backAndroid1>();
    scripts.add<load_notad>();
    scripts.add<LocalizedLabel>();
    scripts.add<GuideButtonCaption>();
    scripts.add<InstallBarCaptions>();
    scripts.add<DialogBackKey>();
    scripts.add<SceneBackKey>();
    scripts.add<ShowOnPress>();
    scripts.add<Splash>();
    scripts.add<Splash1>();
    scripts.add<VideoPagePrompt>();
    scripts.add<sp>();
    scripts.add<ad>();
    scripts.add<MyAppStart>();
    scripts.add<load_scene>();
    scripts.add<ShowInterstitialScript>();
    scripts.add<SetAbout1>();
    scripts.add<SetAbout2>();
    scripts.add<SetScreen>();
    scripts.add<ScreenshotViewer>();
    scripts.add<ScreenshotTurn>();
    scripts.add<SetSelectModName>();
    scripts.add<SetGameName>();
    scripts.add<down>();
    scripts.add<LoadFile>();
    scripts.add<LoadFileMC_1>();
    scripts.add<LoadFileMC_2>();
    scripts.add<LoadFileMC_3>();
    scripts.add<SelectMod>();
    scripts.add<Select1024>();
    scripts.add<SetSkinImage>();
    scripts.add<WaitingSkinPage>();
    scripts.add<ScrollImage>();
    scripts.add<SaveSkin>();
    scripts.add<Stars>();
    scripts.add<starsactive>();
    scripts.add<CloseRat>();
    scripts.add<CloseRatImage>();
    scripts.add<Rat>();
    scripts.add<Share>();
    scripts.add<OpenPolicy>();
    return scripts;
  }();
  return registry;
}

}  // namespace app
