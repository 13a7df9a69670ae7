#include "app/InertScripts.h"

namespace {
template <class T>
const engine::ScriptType& plainType(const char* name) {
  static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<T>(name).build();
  return scriptType;
}
}  // namespace

const engine::ScriptType& sp::type() const { return plainType<sp>("sp"); }
const engine::ScriptType& ad::type() const { return plainType<ad>("ad"); }
const engine::ScriptType& MyAppStart::type() const { return plainType<MyAppStart>("MyAppStart"); }
const engine::ScriptType& ShowInterstitialScript::type() const {
  return plainType<ShowInterstitialScript>("ShowInterstitialScript");
}

const engine::ScriptType& load_scene::type() const {
  static const engine::ScriptType scriptType =
      engine::ScriptTypeBuilder<load_scene>("load_scene").handler("LoadScene", &load_scene::LoadScene).build();
  return scriptType;
}

void load_scene::LoadScene(std::int32_t level) { (void)level; }
