// The main scene's install button and bar, on the controller's two shared flags (state::AdsDemoFields):
// the first press waits for a rewarded video (`isDown`, the video page), the bar then fills in one
// hundred steps over five seconds, and the press after that moves on to the ready page. `LoadA` is
// set while a press still has to wait for a video; each change of it is announced to its watches.
// It belongs to the scene's controller, whose script owns the fill task and whose navigation shows
// the pages.
#pragma once

#include <functional>

#include "platform/engine/Elements.h"
#include "platform/engine/FrameTask.h"
#include "platform/engine/Script.h"

namespace install {

class InstallBar {
 public:
  struct Pages {
    // The page that asks for a video.
    std::function<void()> showVideoPage;
    // The page of the finished install.
    std::function<void()> showReadyPage;
  };

  // The bar and the button's label are read at each use, from the fields the scene sets.
  InstallBar(const engine::Script& owner, engine::Image* const& bar, engine::TextLabel* const& buttonLabel, Pages pages);

  // The state of a fresh main scene: a press waits for a video.
  void reset();
  void LoadingFile();
  void loadFile();
  // A new fill task, not yet started: the bar, then "INSTALL" on the button and `LoadA` clear.
  engine::FrameTask load();

 private:
  const engine::Script& owner_;
  engine::Image* const& bar_;
  engine::TextLabel* const& buttonLabel_;
  Pages pages_;
};

}  // namespace install
