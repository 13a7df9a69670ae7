// One finger in the window under a virtual display: a tap presses once although SDL also makes
// mouse events of the touch, a drag moves the picture it began on upward positive, and a second
// finger down at the same time does nothing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/window/WindowHost.h"

namespace {

// Counts the presses of its button and the drag events of its picture.
class Touched : public engine::Script {
 public:
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType =
        engine::ScriptTypeBuilder<Touched>("Touched").handler("pressed", &Touched::pressed).build();
    return scriptType;
  }
  void pressed() { ++presses; }
  int presses{0};
  int begun{0};
  float totalDy{0};

 protected:
  void onBeginDrag() override { ++begun; }
  void onDrag(float, float dy) override { totalDy += dy; }
};

class WindowFingerTest : public ::testing::Test {
 protected:
  WindowFingerTest() {
    app.title = "fingers";
    // A button on the upper half, a picture on the lower half.
    app.scenes[0] = [this](engine::Scene& scene) {
      auto& button = scene.root().addChild("button", {300, 200}, {0, 200, 0});
      button.addImage({80, 80, 80, 255});
      pressedScript = &button.addScript<Touched>();
      button.addButton().bind(*pressedScript, "pressed");
      auto& picture = scene.root().addChild("picture", {300, 300}, {0, -250, 0});
      picture.addPicture("splash/emblem.png");
      draggedScript = &picture.addScript<Touched>();
    };
    options.assetsDir = MODCATALOG_TEST_ASSETS;
    host = std::make_unique<host::WindowHost>(app, options);
    host->frame();
  }

  // A finger event at the canvas point, as the window system hands it: a fraction of the window.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    int windowX = 0;
    int windowY = 0;
    SDL_RenderLogicalToWindow(host->renderer(), x, y, &windowX, &windowY);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(host->window(), &width, &height);
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    event.tfinger.x = static_cast<float>(windowX) / static_cast<float>(width);
    event.tfinger.y = static_cast<float>(windowY) / static_cast<float>(height);
    event.tfinger.pressure = 1;
    event.tfinger.windowID = SDL_GetWindowID(host->window());
    SDL_PushEvent(&event);
  }
  // The mouse events SDL makes of a touch, marked as the touch's; it sends each before the touch's own.
  void touchMouse(Uint32 type, float x, float y) {
    int windowX = 0;
    int windowY = 0;
    SDL_RenderLogicalToWindow(host->renderer(), x, y, &windowX, &windowY);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.which = SDL_TOUCH_MOUSEID;
      event.motion.state = SDL_BUTTON_LMASK;
      event.motion.x = windowX;
      event.motion.y = windowY;
      event.motion.yrel = -20;
      event.motion.windowID = SDL_GetWindowID(host->window());
    } else {
      event.button.which = SDL_TOUCH_MOUSEID;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = windowX;
      event.button.y = windowY;
      event.button.windowID = SDL_GetWindowID(host->window());
    }
    SDL_PushEvent(&event);
  }
  void frames() {
    for (int i = 0; i < 3; ++i) host->frame();
  }

  host::AppDefinition app;
  host::Options options;
  std::unique_ptr<host::WindowHost> host;
  Touched* pressedScript{nullptr};
  Touched* draggedScript{nullptr};
};

TEST_F(WindowFingerTest, OneFingerTapsOnceWhatItTouchesThoughSdlAlsoMakesMouseEventsOfIt) {
  touchMouse(SDL_MOUSEBUTTONDOWN, 270, 280);
  finger(SDL_FINGERDOWN, 7, 270, 280);
  host->frame();
  touchMouse(SDL_MOUSEBUTTONUP, 270, 280);
  finger(SDL_FINGERUP, 7, 270, 280);
  frames();
  EXPECT_EQ(pressedScript->presses, 1);
}

TEST_F(WindowFingerTest, OneFingerDragsThePictureItBeganOnUpwardPositive) {
  touchMouse(SDL_MOUSEBUTTONDOWN, 270, 730);
  finger(SDL_FINGERDOWN, 7, 270, 730);
  host->frame();
  for (const float y : {710.0F, 690.0F}) {
    touchMouse(SDL_MOUSEMOTION, 270, y);
    finger(SDL_FINGERMOTION, 7, 270, y);
    host->frame();
  }
  touchMouse(SDL_MOUSEBUTTONUP, 270, 690);
  finger(SDL_FINGERUP, 7, 270, 690);
  frames();
  EXPECT_EQ(draggedScript->begun, 1);
  EXPECT_NEAR(draggedScript->totalDy, 40, 3) << "two movements of 20 canvas pixels upward, counted once";
}

TEST_F(WindowFingerTest, ASecondFingerWhileTheFirstIsDownDoesNothing) {
  finger(SDL_FINGERDOWN, 7, 270, 730);
  host->frame();
  finger(SDL_FINGERDOWN, 8, 270, 280);
  host->frame();
  finger(SDL_FINGERMOTION, 8, 270, 200);
  host->frame();
  finger(SDL_FINGERUP, 8, 270, 200);
  frames();
  EXPECT_EQ(pressedScript->presses, 0) << "the second finger pressed the button";
  EXPECT_EQ(draggedScript->begun, 0) << "the second finger's movement dragged the first's picture";
  finger(SDL_FINGERUP, 7, 270, 730);
  frames();
  finger(SDL_FINGERDOWN, 9, 270, 280);
  host->frame();
  finger(SDL_FINGERUP, 9, 270, 280);
  frames();
  EXPECT_EQ(pressedScript->presses, 1) << "once the first is up, the next finger is the pointer";
}

}  // namespace
