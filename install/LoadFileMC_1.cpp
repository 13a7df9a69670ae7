#include "install/LoadFileMC_1.h"

LoadFileMC_1::LoadFileMC_1() : ScriptOf({.sceneWhenDone = std::nullopt, .showsPercentage = false, .localisedLabel = false}) {}

const engine::ScriptType& LoadFileMC_1::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<LoadFileMC_1>("LoadFileMC_1")
                                              .handler("LoadingFile", &LoadFileMC_1::LoadingFile)
                                              .reference("loadingImage", &LoadFileMC_1::loadingImage)
                                              .reference("loadingText", &LoadFileMC_1::loadingText)
                                              .reference("btnText", &LoadFileMC_1::btnText)
                                              .build();
  return table;
}
