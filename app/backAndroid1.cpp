#include "app/backAndroid1.h"

#include "app/BackKeyPress.h"

const engine::ScriptType& backAndroid1::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<backAndroid1>("backAndroid1")
                                              .handler("NotAd", &backAndroid1::NotAd)
                                              .reference("NumberScene", &backAndroid1::NumberScene)
                                              .reference("s1", &backAndroid1::s1)
                                              .reference("s2", &backAndroid1::s2)
                                              .reference("s3", &backAndroid1::s3)
                                              .reference("s4", &backAndroid1::s4)
                                              .reference("s5", &backAndroid1::s5)
                                              .reference("s6", &backAndroid1::s6)
                                              .reference("s7", &backAndroid1::s7)
                                              .reference("s8", &backAndroid1::s8)
                                              .reference("s9", &backAndroid1::s9)
                                              .reference("s10", &backAndroid1::s10)
                                              .reference("s11", &backAndroid1::s11)
                                              .reference("s12", &backAndroid1::s12)
                                              .reference("s13", &backAndroid1::s13)
                                              .reference("s14", &backAndroid1::s14)
                                              .reference("s15", &backAndroid1::s15)
                                              .build();
  return table;
}

void backAndroid1::NotAd(engine::SceneObject* scene) { panels_.Back(scene); }

void backAndroid1::onFrame() {
  if (app::backKeyWentDown()) NotAd(NumberScene);
}
