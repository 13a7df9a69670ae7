#include "captions/InstallBarCaptions.h"

#include "captions/CaptionText.h"
#include "captions/Captions.h"
#include "state/SharedState.h"

const engine::ScriptType& InstallBarCaptions::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<InstallBarCaptions>("InstallBarCaptions")
                                              .reference("status", &InstallBarCaptions::status)
                                              .build();
  return table;
}

const state::SharedField* InstallBarCaptions::followed() const { return &state::AdsDemo::LoadA; }

void InstallBarCaptions::show() const {
  // The bar is still filling for as long as a press would wait for a video.
  captions::showCaption(status, state::AdsDemo::LoadA ? captions::preparing.now() : captions::readyToInstall.now());
}
