// The prompt of a rewarded video's page: while a video is ready it asks the person to watch one (its
// caption), and while none is, it says so and to try again in a moment; it turns in the moment one
// has loaded or been used up, for as long as the page is in view. The page's button works whenever
// a video is ready, so the prompt tells why a press now does nothing.
#pragma once

#include <string>

#include "captions/FlagCaption.h"

class VideoPagePrompt : public captions::FlagCaption<VideoPagePrompt> {
 public:
  static const engine::ScriptType& scriptType();

  // The caption that asks for the video, as scene files name it.
  std::string caption;

 protected:
  const state::SharedField* followed() const override;
  void show() const override;
};
