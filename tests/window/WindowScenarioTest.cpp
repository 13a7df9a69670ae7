// Scenarios played in the window host: shots taken one after another while the window draws with
// fonts of its own, and the shipped demonstration, played whole on the real clock with nobody at the
// mouse, ending where it ends headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "platform/host/Scenario.h"
#include "platform/services/Platform.h"
#include "platform/simulated/SimulatedAdvertising.h"
#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"
#include "support/FileContents.h"
#include "window/QuietDesktop.h"
#include "window/WindowPresses.h"

namespace {

using testing_support::contentsOf;

host::Scenario parsed(const std::string& text) {
  auto result = host::parseScenario(text);
  if (auto* error = std::get_if<host::ScenarioError>(&result)) {
    ADD_FAILURE() << "the scenario does not parse: " << error->message;
    return std::get<host::Scenario>(host::parseScenario(""));
  }
  return std::get<host::Scenario>(std::move(result));
}

bool isPng(const std::string& path) { return contentsOf(path).starts_with("\x89PNG\r\n\x1a\n"); }

class WindowScenarioTest : public testing_support::AppTest {
 protected:
  WindowScenarioTest() {
    options.assetsDir = MODCATALOG_TEST_ASSETS;
    options.dataDir = data.path();
  }

  std::unique_ptr<host::WindowHost> openWindow() {
    return std::make_unique<host::WindowHost>(app::definition(), options);
  }

  testing_support::ScratchDirectory data;
  host::Options options;
};

TEST_F(WindowScenarioTest, ShotsOneAfterAnotherAreAllWrittenAndTheWindowDrawsOnWithItsFonts) {
  const std::string first = data.path() + "/first.png";
  const std::string second = data.path() + "/second.png";
  const std::string third = data.path() + "/third.png";
  auto window = openWindow();
  const std::string scenario = "frame 2\nshot " + first + "\nframe\nshot " + second + "\nwait 1\nshot " + third + "\n";
  ASSERT_EQ(window->play(parsed(scenario).lines()), 0);
  for (const auto& shot : {first, second, third}) EXPECT_TRUE(isPng(shot)) << shot;

  // The splash's texts change as it goes, and the window draws them with its own fonts.
  bool drew = false;
  for (int i = 0; i < 120 && !drew; ++i) {
    window->frame();
    drew = window->drewLastFrame();
    window->idle();
  }
  EXPECT_TRUE(drew);
}

// Once the scenario has ended the stand-in is gone: an advertisement stays until the person closes it.
TEST_F(WindowScenarioTest, AfterTheScenarioWhatIsShownWaitsForThePersonsClick) {
  options.ads.interstitialDuration = 0.1;
  auto window = openWindow();
  ASSERT_EQ(window->play(parsed("frame 2\n").lines()), 0);
  auto& ads = dynamic_cast<platform::SimulatedAdvertising&>(platform::advertising());
  ads.initialize("0123456789abcdef0123456789abcdef0123456789abcdef", platform::ad_kind::initialised, true);
  ads.setLoaded(platform::ad_kind::interstitial, true);
  ads.show(platform::ad_kind::interstitial);
  for (int i = 0; i < 30; ++i) {
    window->frame();
    SDL_Delay(10);
  }
  ASSERT_EQ(ads.showing(), platform::ad_kind::interstitial) << "it closed by itself";

  testing_support::pressAtCentre(*window, render::overlay_layout::closeButton);
  for (int i = 0; i < 3; ++i) window->frame();
  EXPECT_FALSE(ads.showing().has_value());
}

// The state line of the demo's last `dump`, as the headless host wrote it.
std::string lastHeadlessState() {
  std::istringstream trace(contentsOf(MODCATALOG_DEMO_TRACE));
  std::string last;
  for (std::string line; std::getline(trace, line);) {
    const auto state = line.find(" state ");
    if (state != std::string::npos) last = line.substr(state + 7);
  }
  return last;
}

TEST_F(WindowScenarioTest, TheShippedDemoPlaysToItsEndInTheWindowAndEndsAsItDoesHeadless) {
  const std::string expected = lastHeadlessState();
  ASSERT_FALSE(expected.empty());
  auto window = openWindow();
  const testing_support::QuietDesktop desktop;
  ASSERT_EQ(window->play(parsed(contentsOf(MODCATALOG_DEMO_SCENARIO)).lines()), 0);
  EXPECT_EQ(app::definition().stateLine(window->runtime()), expected);
  EXPECT_FALSE(window->runtime().device().quitRequested());
}

}  // namespace
