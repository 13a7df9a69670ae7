/*
 * Looks up a fixed caption by the name that scene files give it. The table holds the addresses of
 * the header's captions, so a lookup copies no text and its result stays valid for the whole run.
 */
#include "captions/Captions.h"

#include <map>

namespace captions {

const LocalizedText* named(std::string_view name) {
  // Built once, at the first call; the keys view string literals, which outlive the map. A caption
  // added to the header needs its line here too: without it the code still compiles, but the name
  // gives null.
  static const std::map<std::string_view, const LocalizedText*> byName{
      {"loading", &loading},
      {"mods", &mods},
      {"skins", &skins},
      {"install", &install},
      {"installTitle", &installTitle},
      {"aboutMod", &aboutMod},
      {"preview", &preview},
      {"back", &back},
      {"saveToGallery", &saveToGallery},
      {"watchToSave", &watchToSave},
      {"watchToInstall", &watchToInstall},
      {"watchVideo", &watchVideo},
      {"noVideoYet", &noVideoYet},
      {"preparing", &preparing},
      {"readyToInstall", &readyToInstall},
      {"ready", &ready},
      {"openInGame", &openInGame},
      {"screenshots", &screenshots},
      {"otherScreenshot", &otherScreenshot},
      {"saveNow", &saveNow},
      {"privacyPolicy", &privacyPolicy},
      {"share", &share},
      {"appSubtitle", &appSubtitle},
      {"promise", &promise},
      {"rateUs", &rateUs},
      {"rateQuestion", &rateQuestion},
      {"tapAStar", &tapAStar},
      {"close", &close},
      {"rateInStore", &rateInStore},
      {"noThanks", &noThanks},
      {"dragToTurn", &dragToTurn},
      {"screenshotOf", &screenshotOf},
      {"stars1", &stars1},
      {"stars2", &stars2},
      {"stars3", &stars3},
      {"stars4", &stars4},
      {"stars5", &stars5},
      {"guides", &guides},
      {"prepareInstall", &prepareInstall},
      {"guideTitle", &guideTitle},
      {"guideSteps", &guideSteps},
      {"installInGame", &installInGame},
      {"backToApp", &backToApp},
      {"skin1", &skin1},
      {"skin2", &skin2},
      {"skin3", &skin3},
      {"skin4", &skin4},
      {"skin5", &skin5},
  };
  // The match is exact, case included: "loading" is found, "Loading" and an empty name are not.
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

}  // namespace captions
