#include "platform/window/WindowHost.h"

#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/host/Keys.h"
#include "platform/host/ScenarioRunner.h"
#include "platform/host/ServiceOverlays.h"
#include "platform/host/ServicesFromOptions.h"
#include "platform/render/FontsAhead.h"
#include "platform/render/LoadingDots.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/PictureFile.h"
#include "platform/window/FontNoteFile.h"
#include "platform/window/StandInPerson.h"
#include "platform/window/WindowRenderer.h"

namespace host {
namespace {

constexpr int kCanvasWidth = engine::kCanvasPixelWidth;
constexpr int kCanvasHeight = engine::kCanvasPixelHeight;
// A sixtieth of a second exactly: whole milliseconds would run a scenario's waits, which count
// frames, four per cent short of the time they stand for.
constexpr std::chrono::nanoseconds kFrameInterval{1'000'000'000 / 60};

// The smallest window the app is laid out for; the canvas scales to fit any larger one.
constexpr int kSmallestWindowWidth = 320;
// The desktop entry's StartupWMClass.
constexpr const char* kWindowClass = "modcatalog";
constexpr int kSmallestWindowHeight = 480;

// A start size that fits the screen: nine tenths of its usable height, at most the canvas itself,
// and never narrower than the smallest window.
SDL_Rect startSize() {
  SDL_Rect usable{0, 0, kCanvasWidth, kCanvasHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int narrowest = (kSmallestWindowWidth * kCanvasHeight + kCanvasWidth - 1) / kCanvasWidth;
  const int height = std::clamp(usable.h * 9 / 10, narrowest, kCanvasHeight);
  return {0, 0, height * kCanvasWidth / kCanvasHeight, height};
}

// Whether an animated image is in view: the object or a descendant active in the hierarchy with one.
bool animationShowing(const engine::SceneObject& object) {
  if (!object.activeSelf()) return false;
  if (const engine::Image* image = object.image(); image != nullptr && image->animation() != engine::Animation::None) return true;
  return std::ranges::any_of(object.children(), [](const auto& child) { return animationShowing(*child); });
}

// The desktop's keys as the hosts name them. Held down, Tab and the arrows repeat, as a focus move and
// a drag step may; a press and the back key do not.
std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
  const bool repeat = event.repeat != 0;
  switch (event.keysym.sym) {
    case SDLK_ESCAPE: return repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_TAB: return (event.keysym.mod & KMOD_SHIFT) != 0 ? Key::ShiftTab : Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return repeat ? std::nullopt : std::optional(Key::Enter);
    case SDLK_SPACE: return repeat ? std::nullopt : std::optional(Key::Space);
    default: return std::nullopt;
  }
}

}  // namespace

WindowHost::WindowHost(const AppDefinition& app, const Options& options)
    : app_(app),
      options_(options),
      runtime_(clock_, device_),
      services_(runtime_, servicesFrom(options, app_), platform::HostKind::Window) {
  // A desktop has no share sheet: the shared text goes to the clipboard, and a note says so.
  services_.onShared([this](const std::string& text) { clipboard_.share(text, SDL_GetTicks()); });
  // A read that finishes while the window sleeps wakes it, so that its task goes on at once.
  services_.storage().onReadFinished([] {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  });
  device_.setLanguage(options.language);
  device_.setPlatform(options.platform);
  device_.setScreenHeight(options.screenHeight);
  runtime_.log().addSink([](engine::LogLevel level, std::string_view text) {
    std::cerr << (level == engine::LogLevel::Error ? "error: " : "") << text << '\n';
  });

  // The window's X11 class is the one the desktop entry names (StartupWMClass), whatever the
  // program's file is called, so that a dock ties the window to its launcher; read at SDL's start.
  ::setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  // SDL's video starts while the process has one thread (docs/performance.md, section 6).
  render::initialiseSdl(true);
  // The first scene is loaded before the window, so that its texts' fonts are found, and its texts
  // and pictures drawn, beside the window's making.
  addScenes(runtime_, app_);
  if (const auto fault = runtime_.loadSceneNow(app_.firstScene)) throw std::runtime_error(*fault);
  fontNotePath_ = fontNotePath(options);
  notedFonts_ = readFontNote(fontNotePath_, runtime_.log());
  const engine::Scene* first = runtime_.currentScene();
  std::future<render::FirstFrameAhead> ahead =
      render::prepareFirstFrame(first != nullptr ? render::visibleTexts(*first) : std::vector<render::TextAhead>{},
                                first != nullptr ? render::listFrameAhead(*first, options.assetsDir) : render::FrameAhead{},
                                notedFonts_);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const SDL_Rect size = startSize();
  window_.reset(SDL_CreateWindow(app_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWindowWidth, kSmallestWindowHeight);
  // The app's emblem, which its icons are drawn from, for a task switcher; a window without it still opens.
  std::string iconError;
  if (const render::SurfaceHandle icon = render::readPicture(options.assetsDir + "/splash/emblem.png", iconError)) {
    SDL_SetWindowIcon(window_.get(), icon.get());
  } else {
    runtime_.log().error("The window has no icon: " + iconError);
  }
  renderer_.reset(createWindowRenderer(window_.get()));
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  presentsPaceFrames_ = presentsPaceFrames(renderer_.get());
  // The canvas keeps its shape in any window: scaled to fit, and the scene's background fills the
  // window beside it where the shapes differ.
  SDL_RenderSetLogicalSize(renderer_.get(), kCanvasWidth, kCanvasHeight);

  // The window shows the scene's background at once instead of an empty frame; the whole first
  // frame, with its texts and pictures, follows at the first frame().
  if (const engine::Scene* scene = runtime_.currentScene()) {
    render::drawBackdrop(renderer_.get(), *scene);
    SDL_RenderPresent(renderer_.get());
  }
  render::FirstFrameAhead prepared = ahead.get();
  fonts_ = std::move(prepared.fonts);
  drawing_ = std::make_unique<render::Renderer>(renderer_.get(), options.assetsDir, *fonts_);
  if (first != nullptr) drawing_->keepAhead(*first, std::move(prepared.frame));
  screenReader_ = std::make_unique<ScreenReader>(app_, runtime_, services_, pointer_);
}

WindowHost::~WindowHost() {
  // The scene goes while the services it talks to still exist, the drawing before its renderer.
  runtime_.endScene();
  drawing_.reset();
  saveFontNote();
}

// Once the first frame is up, so that fontconfig's start is not in the way of it.
void WindowHost::askFontconfigAboutTheNote() {
  fontCheckAsked_ = true;
  try {
    fontCheck_ = render::checkNoteAhead(notedFonts_);
  } catch (const std::system_error& failure) {
    runtime_.log().error(std::string("The note of fonts cannot be checked: ") + failure.what());
  }
}

void WindowHost::saveFontNote() {
  try {
    render::FontNote note = fonts_->note();
    if (fontCheck_.valid()) {
      // What this window found itself is noted even when the check failed.
      try {
        note = render::updatedNote(std::move(note), fontCheck_.get()->note());
      } catch (const std::exception& failure) {
        runtime_.log().error(std::string("The note of fonts could not be checked: ") + failure.what());
      }
    }
    writeFontNote(fontNotePath_, note, notedFonts_, runtime_.log());
  } catch (const std::exception& failure) {
    runtime_.log().error(std::string("The note of fonts could not be made: ") + failure.what());
  }
}

int WindowHost::run(const std::optional<Scenario>& scenario) {
  if (scenario) {
    if (const int code = play(scenario->lines()); code != 0) return code;
  }
  while (!device_.quitRequested()) {
    frame();
    idle();
  }
  return 0;
}

int WindowHost::play(const std::vector<ScenarioLine>& scenario) {
  StandInPerson person(services_, clock_, options_.ads, options_.consent);
  // One canvas for every shot of the scenario, made at the first, as the headless host does.
  std::unique_ptr<render::OffscreenCanvas> canvas;
  // A scenario's waits count frames, so they run paced, without sleeping through them.
  ScenarioRunner runner(
      app_, runtime_, services_, [](std::string_view, std::string_view) {},
      [this, &person] {
        frame();
        person.answerDue();
        pace();
      },
      [this, &canvas](const std::string& file) -> std::optional<std::string> {
        if (!canvas) canvas = std::make_unique<render::OffscreenCanvas>(options_.assetsDir);
        return canvas->shoot(*runtime_.currentScene(), overlays(), seconds(), file);
      });
  return runner.run(scenario);
}

OverlayState WindowHost::overlays() const {
  OverlayState state = overlaysOf(services_, runtime_, app_.focusRing);
  state.shareNote = clipboard_.noteAt(SDL_GetTicks());
  return state;
}

bool WindowHost::animating() const {
  const bool countdown =
      services_.ads().showing() == platform::ad_kind::rewardedVideo && services_.ads().rewardSecondsLeft() > 0;
  return countdown || overlays().shareNote != ShareNote::None;
}

double WindowHost::seconds() const {
  return static_cast<double>(clock_.now()) / static_cast<double>(clock_.ticksPerSecond());
}

void WindowHost::frame() {
  frameStarted_ = std::chrono::steady_clock::now();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
  screenReader_->takeActions();
  runtime_.runFrame();
  if (std::exchange(reloadScenes_, false)) reloadScenes();

  engine::Scene* scene = runtime_.currentScene();
  const engine::SceneObject* pressed = pointer_.pressedButton();
  // A press shows as a darker image of the button's own: a button without one looks the same pressed.
  const engine::Image* pressedImage = pressed != nullptr ? pressed->image() : nullptr;
  if (pressedImage == nullptr || pressedImage->color().a == 0) pressed = nullptr;
  const OverlayState shown = overlays();
  screenReader_->update(shown, window_.get());
  const auto overlayKey = visiblePart(shown);
  // Animated images move without a change to the scene: while one is in view, a frame draws when
  // the animation's next step has begun.
  animationInView_ = scene != nullptr && animationShowing(scene->root());
  const std::int64_t animationStep = animationInView_ ? render::loadingDotsStep(seconds()) : -1;
  // An advertisement covers the whole canvas: what changes under it shows once it closes, at the
  // frame that the overlay's own change draws.
  const bool sceneChanged = !shown.advertisement && (runtime_.visibleChangeCount() != drawnChanges_ ||
                                                     pressed != drawnPressed_ || animationStep != drawnAnimationStep_);
  drewLastFrame_ = scene != nullptr && (redraw_ || overlayKey != drawnOverlays_ || sceneChanged);
  if (drewLastFrame_) {
    drawing_->draw(*scene, shown, seconds(), pressed);
    SDL_RenderPresent(renderer_.get());
    drawnChanges_ = runtime_.visibleChangeCount();
    drawnOverlays_ = overlayKey;
    drawnPressed_ = pressed;
    drawnAnimationStep_ = animationStep;
    redraw_ = false;
    if (!fontCheckAsked_ && fonts_->trustsNote()) askFontconfigAboutTheNote();
  } else if (scene != nullptr) {
    // A frame with nothing new to draw draws ahead what the scene's other panels will need, a few
    // milliseconds at a time, so that each panel's first showing is as quick as its next.
    if (scene->serial() != textsAheadSerial_) {
      textsAheadSerial_ = scene->serial();
      textsAhead_ = app_.textsAhead ? app_.textsAhead() : std::vector<std::string>{};
    }
    const bool wasWarming = warmingLeft_;
    warmingLeft_ = !drawing_->warmUp(*scene, kWarmUpBudget, textsAhead_);
    // Laying out and decoding ahead leaves the allocator holding pages it freed again: handed back
    // once, when the drawing ahead is done.
    if (wasWarming && !warmingLeft_) malloc_trim(0);
  }
}

void WindowHost::reloadScenes() {
  // Checked whole first: a file with a fault keeps the running scene and says what is wrong.
  if (const auto fault = checkScenes(runtime_, app_)) {
    runtime_.log().error("The scenes were not reloaded: " + *fault);
    return;
  }
  if (engine::Scene* scene = runtime_.currentScene()) runtime_.loadSceneNow(scene->buildNumber());
  drawing_->forgetPictures();
  redraw_ = true;
}

void WindowHost::pace() {
  // A present that waits for the display's refresh paces a frame that drew; any other frame sleeps
  // out the rest of its sixtieth of a second.
  if (!drewLastFrame_ || !presentsPaceFrames_) std::this_thread::sleep_until(frameStarted_ + kFrameInterval);
}

std::optional<int> WindowHost::sleepMilliseconds() const {
  if (!runtime_.lastFrameWasQuiet() || drewLastFrame_ || redraw_ || animating() || warmingLeft_ ||
      device_.quitRequested()) {
    return std::nullopt;
  }
  engine::Ticks wake = runtime_.nextTimedWake();
  if (animationInView_) {
    const engine::Ticks step = clock_.fromSeconds(render::loadingDotsNextStep(seconds()));
    wake = wake < 0 ? step : std::min(wake, step);
  }
  if (wake < 0) return -1;
  // Rounded up, so that the frame after the sleep finds the wait over; at most a day at a time.
  const std::int64_t nanoseconds = clock_.nanosecondsUntil(wake);
  return static_cast<int>(std::min<std::int64_t>((nanoseconds + 999'999) / 1'000'000, 24 * 3600 * 1000));
}

void WindowHost::idle() {
  const std::optional<int> sleep = sleepMilliseconds();
  if (!sleep) return pace();
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, *sleep) != 0) handle(event);
  // The frame after the sleep runs at the time it wakes, not at the time it fell asleep.
  clock_.advanceFrame();
}

void WindowHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: runtime_.quit(); break;
    case SDL_WINDOWEVENT:
      // What was drawn is gone or has another size; focus, the pointer's coming and going and a move
      // leave the picture as it was.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: redraw_ = true; break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = keyOf(event.key)) pressKey(*key, runtime_, services_);
      if (event.key.keysym.sym == SDLK_F5 && event.key.repeat == 0) reloadScenes_ = true;
      break;
    // SDL also makes mouse events of a touch, marked as the touch's: the finger's own events count.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      if (event.button.button == SDL_BUTTON_LEFT) pointerDown(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
        const auto dx = static_cast<float>(event.motion.xrel);
        const auto dy = static_cast<float>(event.motion.yrel);
        runtime_.post([this, dx, dy] { pointer_.move(dx, dy); });
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      if (event.button.button == SDL_BUTTON_LEFT) {
        const auto x = static_cast<float>(event.button.x);
        const auto y = static_cast<float>(event.button.y);
        runtime_.post([this, x, y] { pointer_.release(x, y); });
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(event.tfinger); break;
    default: break;
  }
}

void WindowHost::finger(const SDL_TouchFingerEvent& event) {
  // The renderer's logical size has made the position a fraction of the canvas.
  const float x = event.x * static_cast<float>(kCanvasWidth);
  const float y = event.y * static_cast<float>(kCanvasHeight);
  if (event.type == SDL_FINGERDOWN) {
    // One finger is the pointer; one that comes while it is down does nothing.
    if (finger_) return;
    finger_ = Finger{event.fingerId, x, y};
    return pointerDown(x, y);
  }
  if (!finger_ || finger_->id != event.fingerId) return;
  if (event.type == SDL_FINGERMOTION) {
    const float dx = x - finger_->x;
    const float dy = y - finger_->y;
    finger_->x = x;
    finger_->y = y;
    runtime_.post([this, dx, dy] { pointer_.move(dx, dy); });
    return;
  }
  finger_.reset();
  runtime_.post([this, x, y] { pointer_.release(x, y); });
}

void WindowHost::pointerDown(float x, float y) {
  // The service's faces are modal: while one is up, only its own controls answer.
  if (services_.consent().formOpen()) {
    if (render::contains(render::overlay_layout::consentPersonalised, x, y)) {
      services_.consent().answerForm(platform::ConsentStatus::Personalized);
    } else if (render::contains(render::overlay_layout::consentNonPersonalised, x, y)) {
      services_.consent().answerForm(platform::ConsentStatus::NonPersonalized);
    }
    return;
  }
  if (services_.ads().showing()) {
    if (render::contains(render::overlay_layout::closeButton, x, y)) {
      services_.ads().closeShown(services_.ads().rewardSecondsLeft() <= 0);
    }
    return;
  }
  runtime_.post([this, x, y] { pointer_.press(x, y); });
}

}  // namespace host
