#include "install/LoadFile.h"

#include "platform/engine/SceneObject.h"

LoadFile::LoadFile() : ScriptOf({.sceneWhenDone = 11, .showsPercentage = true, .localisedLabel = true}) {}

const engine::ScriptType& LoadFile::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<LoadFile>("LoadFile")
                                              .handler("LoadingFile", &LoadFile::LoadingFile)
                                              .reference("loadingImage", &LoadFile::loadingImage)
                                              .reference("loadingText", &LoadFile::loadingText)
                                              .reference("btnText", &LoadFile::btnText)
                                              .reference("Rat", &LoadFile::Rat)
                                              .reference("grey", &LoadFile::grey)
                                              .build();
  return table;
}

void LoadFile::whenFull() {
  if (Rat != nullptr) Rat->object().setActive(true);
  if (grey != nullptr) grey->object().setActive(true);
}
