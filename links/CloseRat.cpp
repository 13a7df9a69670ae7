#include "links/CloseRat.h"

const engine::ScriptType& CloseRat::type() const {
  static const engine::ScriptType scriptType = describe<CloseRat>("CloseRat");
  return scriptType;
}
