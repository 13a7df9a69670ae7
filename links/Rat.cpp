#include "links/Rat.h"

const engine::ScriptType& Rat::type() const {
  static const engine::ScriptType scriptType = describe<Rat>("Rat");
  return scriptType;
}
