// The base a script class derives from: it answers the engine's type() with the class's own table,
// `Derived::scriptType()`, so that a class writes only the table. `Base` is engine::Script or a
// script base that several classes share.
#pragma once

#include "platform/engine/Script.h"

namespace engine {

template <class Derived, class Base = Script>
class ScriptOf : public Base {
 public:
  using Base::Base;

  const ScriptType& type() const override { return Derived::scriptType(); }
};

}  // namespace engine
