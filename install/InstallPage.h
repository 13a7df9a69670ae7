// What the install-page scripts share: a bar, its percentage label and the button's label, a press
// that fills the bar until it has completed once and afterwards moves on, and the class's own flag
// `A`, which stays set for the rest of the app's life once that class's bar has completed; its
// watches learn of it in the frame the bar completes.
#pragma once

#include <optional>

#include "platform/engine/Elements.h"
#include "platform/engine/Script.h"
#include "state/Shared.h"

class InstallPage : public engine::Script {
 public:
  engine::Image* loadingImage{nullptr};
  engine::TextLabel* loadingText{nullptr};
  engine::TextLabel* btnText{nullptr};

  // Before the bar has completed: starts a fill. After: loads the page's scene, if it has one.
  void LoadingFile();
  // A new fill task of this page, not yet started.
  engine::FrameTask load();

 protected:
  struct Rules {
    // The scene that a press loads once the bar has completed.
    std::optional<int> sceneWhenDone;
    bool showsPercentage;
    // The localised install label, or "INSTALL" in every language.
    bool localisedLabel;
  };
  explicit InstallPage(Rules rules) : rules_(rules) {}
  // The class's own completion flag.
  virtual state::Flag& completed() const = 0;
  // What the page does besides its label when the bar is full.
  virtual void whenFull() {}

 private:
  Rules rules_;
};
