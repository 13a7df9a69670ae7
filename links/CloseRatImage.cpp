#include "links/CloseRatImage.h"

const engine::ScriptType& CloseRatImage::type() const {
  static const engine::ScriptType scriptType = describe<CloseRatImage>("CloseRatImage");
  return scriptType;
}
