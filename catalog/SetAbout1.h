// Puts the chosen mod's first description paragraph on its label each time its object becomes
// active (catalog::AboutParagraph).
#pragma once

#include "catalog/AboutParagraph.h"

class SetAbout1 : public catalog::AboutParagraph<SetAbout1, 1> {
 public:
  static const engine::ScriptType& scriptType() {
    static const engine::ScriptType table = typeNamed("SetAbout1");
    return table;
  }
};
