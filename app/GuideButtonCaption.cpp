#include "app/GuideButtonCaption.h"

#include <map>
#include <string_view>

#include "app/CaptionText.h"
#include "app/Captions.h"
#include "install/InstallLabel.h"
#include "install/LoadFile.h"
#include "install/LoadFileMC_2.h"
#include "install/LoadFileMC_3.h"
#include "platform/engine/SceneObject.h"

namespace {

const bool* completionOf(std::string_view page) {
  static const std::map<std::string_view, const bool*> flags{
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

const bool* GuideButtonCaption::followed() const { return completionOf(page); }

void GuideButtonCaption::show() const {
  const bool* completed = completionOf(page);
  if (completed == nullptr) return;
  app::showCaption(object()->label(), *completed ? install::installLabel.now() : app::captions::prepareInstall.now());
}
