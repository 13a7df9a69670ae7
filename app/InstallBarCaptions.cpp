#include "app/InstallBarCaptions.h"

#include "app/CaptionText.h"
#include "app/Captions.h"
#include "state/AdsDemoFields.h"

const engine::ScriptType& InstallBarCaptions::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<InstallBarCaptions>("InstallBarCaptions")
                                              .reference("status", &InstallBarCaptions::status)
                                              .reference("button", &InstallBarCaptions::button)
                                              .build();
  return table;
}

const bool* InstallBarCaptions::followed() const { return &state::AdsDemoFields::LoadA; }

void InstallBarCaptions::show() const {
  // The bar is still filling for as long as a press would wait for a video.
  if (state::AdsDemoFields::LoadA) {
    app::showCaption(status, app::captions::preparing.now());
    app::showCaption(button, app::captions::pleaseWait.now());
  } else {
    app::showCaption(status, app::captions::readyToInstall.now());
  }
}
