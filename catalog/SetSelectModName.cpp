#include "catalog/SetSelectModName.h"

#include <array>
#include <string>
#include <utility>

#include "catalog/ModConfig.h"

const engine::ScriptType& SetSelectModName::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<SetSelectModName>("SetSelectModName")
                                              .reference("Name1", &SetSelectModName::Name1)
                                              .reference("Name2", &SetSelectModName::Name2)
                                              .reference("Name3", &SetSelectModName::Name3)
                                              .build();
  return table;
}

void SetSelectModName::onStart() {
  const std::array<std::pair<std::string_view, std::string_view>, 3> names{
      {{ModConfig::ModName1, ModConfig::ModName1EN}, {ModConfig::ModName2, ModConfig::ModName2EN},
       {ModConfig::ModName3, ModConfig::ModName3EN}}};
  const std::array<engine::TextLabel*, 3> labels{Name1, Name2, Name3};
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k].first == "1" && labels[k] != nullptr) labels[k]->setText(std::string(names[k].second));
  }
}
