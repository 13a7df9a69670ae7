// How the window draws: on the GPU where there is one, else with SDL's software renderer straight
// into the window, so that no GL driver is started to draw on the CPU; a renderer named in SDL's
// own setting is SDL's choice; and frames that draw are paced to sixty a second when their presents
// do not wait for the display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/Scenes.h"
#include "platform/window/WindowHost.h"
#include "platform/window/WindowRenderer.h"
#include "support/AppFixture.h"
#include "support/ScratchDirectory.h"
#include "window/WindowPresses.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts back what was there.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const char* value) : name_(name) {
    if (const char* saved = std::getenv(name)) saved_ = saved;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;
  ~EnvironmentSetting() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

struct GpuCase {
  const char* description;
  const char* node;  // the file made in the folder of device nodes, if any
  const char* alwaysSoftware;
  const char* galliumDriver;
  bool available;
};

TEST(GpuAvailableTest, ARenderNodeMeansAGpuUnlessGlIsToldToDrawInSoftware) {
  const GpuCase cases[] = {
      {"a render node", "renderD128", nullptr, nullptr, true},
      {"only a display node, which a person may not draw with", "card0", nullptr, nullptr, false},
      {"no node at all", nullptr, nullptr, nullptr, false},
      {"GL told to draw in software", "renderD128", "1", nullptr, false},
      {"GL told not to draw in software", "renderD128", "0", nullptr, true},
      {"GL's driver named as the CPU's", "renderD128", nullptr, "llvmpipe", false},
      {"GL's other CPU driver named", "renderD128", nullptr, "softpipe", false},
      {"a GPU's driver named", "renderD128", nullptr, "radeonsi", true},
  };
  for (const GpuCase& each : cases) {
    testing_support::ScratchDirectory nodes;
    if (each.node != nullptr) std::ofstream(fs::path(nodes.path()) / each.node) << "";
    const EnvironmentSetting software("LIBGL_ALWAYS_SOFTWARE", each.alwaysSoftware);
    const EnvironmentSetting driver("GALLIUM_DRIVER", each.galliumDriver);
    EXPECT_EQ(host::gpuAvailable(fs::path(nodes.path()).c_str()), each.available) << each.description;
  }
  EXPECT_FALSE(host::gpuAvailable("/no/such/folder/of/devices"));
}

class WindowRendererTest : public testing_support::AppTest {
 protected:
  std::unique_ptr<host::WindowHost> openWindow() {
    options_.assetsDir = MODCATALOG_TEST_ASSETS;
    return std::make_unique<host::WindowHost>(app::definition(), options_);
  }

  static std::string rendererName(const host::WindowHost& window) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window.renderer(), &info);
    return info.name != nullptr ? info.name : "";
  }

  static bool glDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
      if (line.find("_dri.so") != std::string::npos || line.find("libGLX_mesa") != std::string::npos) return true;
    }
    return false;
  }

  host::Options options_;
};

// Its own process (window.software): no other window in it may have started a GL driver before.
TEST_F(WindowRendererTest, WithoutAGpuTheWindowDrawsInSoftwareAndStartsNoGlDriver) {
  if (host::gpuAvailable()) GTEST_SKIP() << "this machine has a GPU for the window";
  const auto window = openWindow();
  for (int i = 0; i < 3; ++i) window->frame();
  EXPECT_EQ(rendererName(*window), "software");
  EXPECT_FALSE(host::presentsPaceFrames(window->renderer()));
  EXPECT_FALSE(glDriverLoaded()) << "the software renderer showed its frames through GL";
  // What it drew is in the window: the splash's background, not black.
  Uint32 pixel = 0;
  const SDL_Rect corner{2, 2, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(window->renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
  EXPECT_NE(pixel & 0xFFFFFFU, 0U);
}

// Its own process (window.gl).
TEST_F(WindowRendererTest, ARendererNamedInSdlsSettingIsTheOneThatDraws) {
  const EnvironmentSetting named("SDL_RENDER_DRIVER", "opengl");
  const auto window = openWindow();
  for (int i = 0; i < 3; ++i) window->frame();
  EXPECT_EQ(rendererName(*window), "opengl");
  Uint32 pixel = 0;
  const SDL_Rect corner{2, 2, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(window->renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
  EXPECT_NE(pixel & 0xFFFFFFU, 0U);
}

// Each frame here has something new to draw, as in a drag: without pacing they would follow one
// another as fast as the machine draws them.
TEST_F(WindowRendererTest, FramesThatDrawComeAtMostSixtyASecondWhenPresentsDoNotWait) {
  const auto window = openWindow();
  if (host::presentsPaceFrames(window->renderer())) GTEST_SKIP() << "the display's refresh paces this window";
  constexpr int kFrames = 30;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) {
    testing_support::pushWindowEvent(*window, SDL_WINDOWEVENT_EXPOSED);
    window->frame();
    ASSERT_TRUE(window->drewLastFrame());
    window->idle();
  }
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_GE(spent.count(), kFrames * 1000 / 60 - 5);
}

}  // namespace
