// Turns the back key into a panel change: where the app runs on Android, or in the editor on Windows,
// the key shows the panel this script names, without any advertisement.
#pragma once

#include "app/PanelNavigation.h"
#include "platform/engine/ScriptOf.h"

class backAndroid1 : public engine::ScriptOf<backAndroid1> {
 public:
  static const engine::ScriptType& scriptType();

  void NotAd(engine::SceneObject* scene);

  engine::SceneObject* NumberScene{nullptr};
  engine::SceneObject* s1{nullptr};
  engine::SceneObject* s2{nullptr};
  engine::SceneObject* s3{nullptr};
  engine::SceneObject* s4{nullptr};
  engine::SceneObject* s5{nullptr};
  engine::SceneObject* s6{nullptr};
  engine::SceneObject* s7{nullptr};
  engine::SceneObject* s8{nullptr};
  engine::SceneObject* s9{nullptr};
  engine::SceneObject* s10{nullptr};
  engine::SceneObject* s11{nullptr};
  engine::SceneObject* s12{nullptr};
  engine::SceneObject* s13{nullptr};
  engine::SceneObject* s14{nullptr};
  engine::SceneObject* s15{nullptr};

 protected:
  void onFrame() override;

 private:
  // The same change as the controller's `Back`, over this script's own fields.
  app::PanelNavigation panels_{*this, {&s1, &s2, &s3, &s4, &s5, &s6, &s7, &s8, &s9, &s10, &s11, &s12, &s13, &s14, &s15}};
};
