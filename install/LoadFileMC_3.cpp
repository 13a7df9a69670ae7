#include "install/LoadFileMC_3.h"

LoadFileMC_3::LoadFileMC_3() : ScriptOf({.sceneWhenDone = 21, .showsPercentage = true, .localisedLabel = true}) {}

const engine::ScriptType& LoadFileMC_3::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<LoadFileMC_3>("LoadFileMC_3")
                                              .handler("LoadingFile", &LoadFileMC_3::LoadingFile)
                                              .reference("loadingImage", &LoadFileMC_3::loadingImage)
                                              .reference("loadingText", &LoadFileMC_3::loadingText)
                                              .reference("btnText", &LoadFileMC_3::btnText)
                                              .build();
  return table;
}
