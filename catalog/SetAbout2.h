// Puts the chosen mod's second description paragraph on its label each time its object becomes
// active (catalog::AboutParagraph).
#pragma once

#include "catalog/AboutParagraph.h"

class SetAbout2 : public catalog::AboutParagraph<SetAbout2, 2> {
 public:
  static const engine::ScriptType& scriptType() {
    static const engine::ScriptType table = typeNamed("SetAbout2");
    return table;
  }
};
