// The window host under a virtual display: the window opens in portrait, a synthetic mouse click on
// a button changes the panel, Escape goes back, and an idle app stops drawing.
#include <gtest/gtest.h>

#include "app/AdsDemo.h"
#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"

namespace {

class WindowHostTest : public testing_support::AppTest {
 protected:
  WindowHostTest() {
    options.assetsDir = MODCATALOG_TEST_ASSETS;
    host = std::make_unique<host::WindowHost>(options);
    host->runtime().loadSceneNow(2);
    host->frame();
    controller = host->runtime().currentScene()->findScript<AdsDemo>();
    controller->Back(scene().find("s2"));
    host->frame();
  }

  engine::Scene& scene() { return *host->runtime().currentScene(); }
  bool showing(const char* panel) { return scene().find(panel)->activeInHierarchy(); }

  void click(const char* object) {
    const engine::Rect rect = scene().find(object)->canvasRect();
    int x = 0;
    int y = 0;
    SDL_RenderLogicalToWindow(host->renderer(), rect.x + rect.width / 2, rect.y + rect.height / 2, &x, &y);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.windowID = SDL_GetWindowID(host->window());
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = x;
      event.button.y = y;
      SDL_PushEvent(&event);
      host->frame();
    }
    host->frame();
  }

  host::Options options;
  std::unique_ptr<host::WindowHost> host;
  AdsDemo* controller{nullptr};
};

TEST_F(WindowHostTest, TheWindowOpensInPortrait) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(host->window(), &width, &height);
  EXPECT_GT(height, width);
  EXPECT_NEAR(static_cast<double>(width) / height, 540.0 / 960.0, 0.01);
}

TEST_F(WindowHostTest, AClickOnAButtonChangesThePanelAndEscapeGoesBack) {
  ASSERT_TRUE(showing("s2"));
  click("homeMods");
  EXPECT_TRUE(showing("s3"));
  EXPECT_FALSE(showing("s2"));

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.windowID = SDL_GetWindowID(host->window());
  escape.key.keysym.sym = SDLK_ESCAPE;
  escape.key.state = SDL_PRESSED;
  SDL_PushEvent(&escape);
  host->frame();
  EXPECT_TRUE(showing("s2"));
}

TEST_F(WindowHostTest, AnIdleAppStopsDrawing) {
  for (int i = 0; i < 3; ++i) host->frame();
  EXPECT_FALSE(host->drewLastFrame());
  controller->Back(scene().find("s4"));
  host->frame();
  EXPECT_TRUE(host->drewLastFrame());
}

}  // namespace
