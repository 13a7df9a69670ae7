// Every panel of every scene is whole in the first frame that shows it: whatever the steps that run
// for a panel as it appears set up (its titles, texts, pictures and colours), they have set up
// before that frame ends, so the frame drawn after it equals the one drawn after the next. A seeded
// stream of taps on the visible buttons, with waits, walks the app from its first splash through
// every panel and scene; each time a panel appears, the next frame runs with nothing done between,
// and what it would draw of the panel is compared with what the first frame drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "platform/engine/PointerInput.h"
#include "support/AppFixture.h"

namespace {

std::string colour(const engine::Color& c) {
  std::ostringstream text;
  text << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ',' << int{c.a};
  return text.str();
}

// What a frame draws of an object and everything shown under it, a line an object.
void describe(const engine::SceneObject& object, std::ostringstream& out) {
  if (!object.activeSelf()) return;
  const engine::Rect box = object.canvasRect();
  out << object.name() << " at " << box.x << ',' << box.y << ' ' << box.width << 'x' << box.height;
  if (const auto* label = object.label()) {
    out << " text '" << label->text() << "' " << colour(label->color()) << ' ' << label->fontSize();
  }
  if (const auto* image = object.image()) out << " image " << colour(image->color()) << " fill " << image->fillAmount();
  if (const auto* picture = object.picture()) {
    out << " picture " << picture->assetPath() << ' ' << colour(picture->color());
  }
  out << '\n';
  for (const auto& child : object.children()) describe(*child, out);
}

std::string drawnOf(const engine::SceneObject& object) {
  std::ostringstream out;
  describe(object, out);
  return out.str();
}

// The first line in which two descriptions differ, for the failure message.
std::string firstDifference(const std::string& first, const std::string& second) {
  std::istringstream a(first);
  std::istringstream b(second);
  for (std::string left, right; std::getline(a, left) || std::getline(b, right);) {
    if (!std::getline(b, right)) right = "(nothing)";
    if (left != right) return "first frame: " + left + "\n second frame: " + right;
  }
  return {};
}

class FirstFrameTest : public testing_support::AppTest {
 protected:
  FirstFrameTest() { host::addScenes(app_.runtime(), app::definition()); }

  // The panels shown now: in the main scene each of s1 to s15, in the others the scene itself.
  std::map<std::string, const engine::SceneObject*> shownPanels() {
    std::map<std::string, const engine::SceneObject*> shown;
    engine::Scene& scene = app_.scene();
    const std::string sceneName = "scene " + std::to_string(scene.buildNumber());
    bool anyPanel = false;
    for (int number = 1; number <= 15; ++number) {
      const engine::SceneObject* panel = scene.find("s" + std::to_string(number));
      if (panel == nullptr) continue;
      anyPanel = true;
      if (panel->activeInHierarchy()) shown[sceneName + " s" + std::to_string(number)] = panel;
    }
    if (!anyPanel) shown[sceneName] = &scene.root();
    return shown;
  }

  // Runs one frame; a panel that appeared in it is held against the next frame, run at once.
  void frameAndCompare() {
    const engine::Scene* before = app_.runtime().currentScene();
    app_.frames(1);
    if (app_.runtime().currentScene() != before) shownBefore_.clear();
    for (const auto& [name, panel] : shownPanels()) {
      if (shownBefore_.contains(name)) continue;
      seen_.insert(name);
      const std::string first = drawnOf(*panel);
      const engine::Scene* scene = app_.runtime().currentScene();
      const std::size_t traced = app_.trace().size();
      app_.frames(1);
      if (app_.runtime().currentScene() != scene) break;
      // An advertising or consent event in that frame is the platform's doing, to which the app
      // answers as it should, not a step left over from the panel's first frame.
      const auto lines = app_.trace();
      if (std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(traced), lines.end(),
                      [](const std::string& line) { return line.find(" event ") != std::string::npos; })) {
        continue;
      }
      const std::string second = drawnOf(*panel);
      EXPECT_EQ(first, second) << name << " changes in the frame after the first that shows it:\n "
                               << firstDifference(first, second) << "\n" << recentTrace();
    }
    shownBefore_.clear();
    for (const auto& shown : shownPanels()) shownBefore_.insert(shown.first);
  }

  std::string recentTrace() const {
    const auto lines = app_.trace();
    std::string recent;
    for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) recent += lines[i] + "\n";
    return recent;
  }

  testing_support::RunningApp app_;
  engine::PointerInput input_{app_.runtime()};
  std::set<std::string> shownBefore_;
  std::set<std::string> seen_;
};

void visibleButtons(engine::SceneObject& object, std::vector<engine::SceneObject*>& found) {
  if (!object.activeSelf()) return;
  if (object.button() != nullptr) found.push_back(&object);
  for (const auto& child : object.children()) visibleButtons(*child, found);
}

TEST_F(FirstFrameTest, EveryPanelOfEverySceneIsWholeInTheFirstFrameThatShowsIt) {
  app_.runtime().loadSceneNow(0);
  std::mt19937 random(11);
  const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
  // Of the buttons in view, one pressed the fewest times so far, so that the walk reaches every
  // corner in a few hundred taps rather than by chance.
  std::map<std::string, int> presses;
  for (int action = 0; action < 1000; ++action) {
    std::vector<engine::SceneObject*> buttons;
    visibleButtons(app_.scene().root(), buttons);
    std::shuffle(buttons.begin(), buttons.end(), random);
    const auto fewest = std::min_element(buttons.begin(), buttons.end(), [&](const auto* a, const auto* b) {
      return presses[a->name()] < presses[b->name()];
    });
    if (fewest != buttons.end() && pick(4) != 0) {
      ++presses[(*fewest)->name()];
      input_.tap(**fewest);
    }
    const int frames = pick(10) == 0 ? 60 * static_cast<int>(1 + pick(6)) : static_cast<int>(1 + pick(20));
    for (int frame = 0; frame < frames; ++frame) frameAndCompare();
  }
  // A guide scene opens from the ready panel of its own mod only; those the walk did not reach
  // are loaded as their buttons load them.
  for (const int guide : {11, 16, 21}) {
    if (seen_.contains("scene " + std::to_string(guide))) continue;
    app_.runtime().loadScene(guide);
    for (int frame = 0; frame < 120; ++frame) frameAndCompare();
  }
  std::string walked;
  for (const auto& name : seen_) walked += name + "; ";
  for (const char* panel : {"scene 0", "scene 1", "scene 2 s1", "scene 2 s2", "scene 2 s3", "scene 2 s4", "scene 2 s5",
                            "scene 2 s6", "scene 2 s7", "scene 2 s8", "scene 2 s9", "scene 2 s10", "scene 2 s11",
                            "scene 2 s12", "scene 2 s13", "scene 2 s14", "scene 2 s15", "scene 11", "scene 16",
                            "scene 21"}) {
    EXPECT_TRUE(seen_.contains(panel)) << "the walk never showed " << panel << "; it showed " << walked;
  }
}

}  // namespace
