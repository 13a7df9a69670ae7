/*
 * Picks a guide button's caption by the completion flag of the install page that its setting
 * names. FlagCaption calls show() as the button comes into view and at each announced change of
 * the flag from followed(); both find the flag through one table.
 */
#include "captions/GuideButtonCaption.h"

#include <map>
#include <string>
#include <string_view>

#include "captions/CaptionText.h"
#include "captions/Captions.h"
#include "install/InstallLabel.h"
#include "install/LoadFile.h"
#include "install/LoadFileMC_2.h"
#include "install/LoadFileMC_3.h"
#include "platform/engine/SceneObject.h"

namespace {

const state::Flag* completionOf(std::string_view page) {
  static const std::map<std::string_view, const state::Flag*> flags{
      {"LoadFile", &LoadFile::A}, {"LoadFileMC_2", &LoadFileMC_2::A}, {"LoadFileMC_3", &LoadFileMC_3::A}};
  const auto found = flags.find(page);
  return found == flags.end() ? nullptr : found->second;
}

}  // namespace

const engine::ScriptType& GuideButtonCaption::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<GuideButtonCaption>("GuideButtonCaption")
          .textSetting("page", &GuideButtonCaption::page,
                       [](const std::string& name) { return completionOf(name) != nullptr; })
          .build();
  return table;
}

const state::SharedField* GuideButtonCaption::followed() const { return completionOf(page); }

void GuideButtonCaption::show() const {
  const state::Flag* completed = completionOf(page);
  engine::TextLabel* label = object()->label();
  // An unknown page or an object without a label changes nothing.
  if (completed == nullptr || label == nullptr) return;
  // Before completion the label reads "Get the mod ready"; afterwards that text, or an empty
  // label, gives way to the install label, and other text stays.
  if (!*completed) {
    captions::showCaption(label, captions::prepareInstall.now());
  } else if (label->text().empty() || label->text() == captions::prepareInstall.now()) {
    // Only a label that the page's completion has not written yet.
    label->setText(std::string(install::installLabel.now()));
  }
}
