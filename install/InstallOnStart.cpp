#include "install/InstallOnStart.h"

const engine::ScriptType& InstallOnStart::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<InstallOnStart>("InstallOnStart").build();
  return table;
}
