#include "catalog/SetGameName.h"

#include <string>

#include "catalog/ModConfig.h"
#include "platform/engine/Runtime.h"

namespace {

template <class Element>
void paint(const std::vector<Element*>& group, std::string_view colourText, const char* name) {
  const auto colour = engine::parseHtmlColor(colourText);
  if (!colour) return;
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (group[i] == nullptr) {
      engine::logError("SetGameName: slot " + std::to_string(i) + " of " + name + " is empty");
      continue;
    }
    group[i]->setColor(*colour);
  }
}

}  // namespace

SetGameName::SetGameName() : Loading(20, nullptr), buttons(18, nullptr), Title(18, nullptr) {}

const engine::ScriptType& SetGameName::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<SetGameName>("SetGameName")
                                              .referenceList("Loading", &SetGameName::Loading)
                                              .referenceList("buttons", &SetGameName::buttons)
                                              .referenceList("Title", &SetGameName::Title)
                                              .build();
  return table;
}

void SetGameName::onStart() {
  paint(buttons, ModConfig::ButtonColor, "buttons");
  paint(Title, ModConfig::TextButtonColor, "Title");
  paint(Loading, ModConfig::ColorProgressBar, "Loading");
}
