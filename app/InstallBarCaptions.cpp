#include "app/InstallBarCaptions.h"

#include "app/CaptionText.h"
#include "app/Captions.h"
#include "catalog/Palette.h"
#include "state/AdsDemoFields.h"

const engine::ScriptType& InstallBarCaptions::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<InstallBarCaptions>("InstallBarCaptions")
                                              .reference("status", &InstallBarCaptions::status)
                                              .reference("button", &InstallBarCaptions::button)
                                              .reference("face", &InstallBarCaptions::face)
                                              .build();
  return table;
}

const bool* InstallBarCaptions::followed() const { return &state::AdsDemoFields::LoadA; }

void InstallBarCaptions::show() const {
  // The bar is still filling for as long as a press would wait for a video.
  const bool waiting = state::AdsDemoFields::LoadA;
  if (waiting) {
    app::showCaption(status, app::captions::preparing.now());
    app::showCaption(button, app::captions::pleaseWait.now());
  } else {
    app::showCaption(status, app::captions::readyToInstall.now());
  }
  showButtonAs(waiting);
}

void InstallBarCaptions::showButtonAs(bool waiting) const {
  // The palette is the one the scene was laid out with, so the ready face is the theme's primary
  // colour (or its neutral stand-in when the record's colour does not parse).
  const engine::Palette palette = catalog::palette();
  const auto faceColour = palette.find(waiting ? "surface" : catalog::theme_entry::primary);
  const auto labelColour = palette.find(waiting ? "muted" : "text");
  if (face != nullptr && faceColour) face->setColor(*faceColour);
  if (button != nullptr && labelColour) button->setColor(*labelColour);
}
