// The window host: the app in a resizable portrait window on the real clock. The mouse and one
// finger press buttons and drag pictures through the engine's pointer input, the keys move and
// press the engine's keyboard focus, Escape is the back key, F5 reads
// the scene files again and reloads the scene, closing the window quits; a share puts its text on
// the clipboard; the simulated services' advertisements and consent form are drawn over the app
// and answered by the person, or while a scenario plays by a stand-in. It draws only when
// something changed or an animated image is in view, and while nothing changes, counts down or
// animates it sleeps until the next input or the next timed wait, so a still window costs nothing.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/engine/PointerInput.h"
#include "platform/engine/Runtime.h"
#include "platform/host/Options.h"
#include "platform/host/OverlayState.h"
#include "platform/host/Scenario.h"
#include "platform/host/ServiceStack.h"
#include "platform/hosting/AppDefinition.h"
#include "platform/render/FontNote.h"
#include "platform/render/Renderer.h"
#include "platform/window/ClipboardShare.h"
#include "platform/window/ScreenReader.h"

namespace host {

class WindowHost {
 public:
  // Throws with SDL's reason when no window can be opened.
  WindowHost(const AppDefinition& app, const Options& options);
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  ~WindowHost();

  // Plays the scenario, if any, then runs the app until the window is closed.
  int run(const std::optional<Scenario>& scenario);
  // Plays a scenario on the real clock, frames paced as the window runs them, with a stand-in
  // answering the services for the person; the scenario's exit code.
  int play(const std::vector<ScenarioLine>& scenario);
  // One frame: the person's input, the app's frame, and a drawing when something changed.
  void frame();
  // After a frame: while the app is still, sleeps until input arrives or a timed wait or platform
  // event is due; otherwise paces frames to sixty a second.
  void idle();

  engine::Runtime& runtime() { return runtime_; }
  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  bool drewLastFrame() const { return drewLastFrame_; }
  const render::FontLibrary& fonts() const { return *fonts_; }
  // How idle() would wait now: nothing for pacing (the app is busy or something animates), -1 to
  // sleep until input, or the milliseconds until the next timed wait or platform event is due.
  std::optional<int> sleepMilliseconds() const;

 private:
  void handle(const SDL_Event& event);
  void pointerDown(float x, float y);
  // A finger taps and drags as the mouse does.
  void finger(const SDL_TouchFingerEvent& event);
  void pace();
  void reloadScenes();
  OverlayState overlays() const;
  // Whether the app is busy or something animates, so the window must not sleep.
  bool animating() const;
  // The time on the app's clock, which the animated images are drawn from.
  double seconds() const;
  void askFontconfigAboutTheNote();
  // The fonts' note for the next start, with what fontconfig said of the note this one started from.
  void saveFontNote();

  const AppDefinition& app_;
  Options options_;
  engine::RealClock clock_;
  engine::Device device_;
  engine::Runtime runtime_;
  platform::ServiceStack services_;
  engine::PointerInput pointer_{runtime_};
  // The finger that is the pointer while it is down, and where it was last, in canvas pixels.
  struct Finger {
    SDL_FingerID id;
    float x;
    float y;
  };
  std::optional<Finger> finger_;
  ClipboardShare clipboard_{runtime_.log()};
  render::WindowHandle window_;
  render::RendererHandle renderer_;
  bool presentsPaceFrames_{false};
  std::unique_ptr<render::FontLibrary> fonts_;
  std::unique_ptr<render::Renderer> drawing_;
  // The note of fonts the window started from, and fontconfig's answers for its letters, asked for
  // once the first frame is drawn.
  std::string fontNotePath_;
  render::FontNote notedFonts_;
  std::future<std::unique_ptr<render::FontLibrary>> fontCheck_;
  bool fontCheckAsked_{false};

  std::chrono::steady_clock::time_point frameStarted_;
  bool reloadScenes_{false};
  bool redraw_{true};
  bool drewLastFrame_{false};
  // Whether the last frame showed an animated image, found once a frame, and the step of the
  // animation it drew: a frame draws again only when a new step has begun.
  bool animationInView_{false};
  std::int64_t drawnAnimationStep_{-1};
  // Whether the scene's panels are not all drawn ahead yet, and how long a frame gives it at most.
  bool warmingLeft_{false};
  // The app's texts ahead, asked for once a scene.
  std::vector<std::string> textsAhead_;
  std::uint64_t textsAheadSerial_{0};
  static constexpr std::chrono::microseconds kWarmUpBudget{4000};
  std::uint64_t drawnChanges_{0};
  std::optional<decltype(visiblePart(OverlayState{}))> drawnOverlays_;
  const engine::SceneObject* drawnPressed_{nullptr};
  // Made once the window is up, so that SDL's video starts before its bridge's thread.
  std::unique_ptr<ScreenReader> screenReader_;
};

}  // namespace host
