#include "install/LoadFileMC_2.h"

LoadFileMC_2::LoadFileMC_2() : ScriptOf({.sceneWhenDone = 16, .showsPercentage = true, .localisedLabel = true}) {}

const engine::ScriptType& LoadFileMC_2::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<LoadFileMC_2>("LoadFileMC_2")
                                              .handler("LoadingFile", &LoadFileMC_2::LoadingFile)
                                              .reference("loadingImage", &LoadFileMC_2::loadingImage)
                                              .reference("loadingText", &LoadFileMC_2::loadingText)
                                              .reference("btnText", &LoadFileMC_2::btnText)
                                              .build();
  return table;
}
