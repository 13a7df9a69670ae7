// The engine's keyboard focus: the reading order of what a finger could reach, mirrored right to
// left; a dialog that keeps it and gives it back; a panel that takes it and gives it back; a press
// through the tap's road; the arrows on a dragged picture; and nothing at all before the first key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "platform/engine/KeyboardFocus.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace {

using engine::FocusKey;

std::vector<std::string> seen;

class Control : public engine::Script {
 public:
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<Control>("Control")
                                                     .handler("pressed", &Control::pressed)
                                                     .handler("open", &Control::open)
                                                     .handler("close", &Control::close)
                                                     .handler("go", &Control::go)
                                                     .build();
    return scriptType;
  }
  void pressed() { seen.push_back(object()->name() + " pressed"); }
  // Shows or hides the object whose name the button's owner is given below.
  void open() { object()->scene().find(target)->setActive(true); }
  void close() { object()->scene().find(target)->setActive(false); }
  // Leaves its own panel for the target, as a panel change does.
  void go() {
    object()->parent()->setActive(false);
    open();
  }
  std::string target;
};

class Dragged : public engine::Script {
 public:
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<Dragged>("Dragged").build();
    return scriptType;
  }
  bool takesDrags() const override { return true; }

 protected:
  void onBeginDrag() override { seen.push_back("begin"); }
  void onDrag(float dx, float dy) override {
    seen.push_back("drag " + std::to_string(static_cast<int>(dx)) + "," + std::to_string(static_cast<int>(dy)));
  }
  void onEndDrag() override { seen.push_back("end"); }
};

engine::SceneObject& button(engine::SceneObject& parent, const char* name, engine::Vec3 at, const char* handler = "pressed",
                            const char* target = "") {
  auto& object = parent.addChild(name, {80, 40}, at);
  auto& script = object.addScript<Control>();
  script.target = target;
  object.addImage({40, 40, 40, 255});
  object.addButton().bind(script, handler);
  return object;
}

// A panel: "first" alone on the top row, "left" and "right" on one row ("lit", hidden, over "right"), "opener" (which opens the
// dialog) and "figure", a dragged picture, below; a dialog over everything, closed, with a backdrop
// and two buttons; and a second panel, hidden, that "next" on the first row shows.
void layOut(engine::Scene& scene) {
  auto& panel = scene.root().addChild("panel", {540, 960});
  button(panel, "first", {0, 300, 0});
  button(panel, "right", {100, 100, 0});
  button(panel, "left", {-100, 90, 0});
  button(panel, "opener", {0, -100, 0}, "open", "dialog");
  button(panel, "lit", {100, 100, 0}).setActive(false);
  auto& figure = panel.addChild("figure", {100, 100}, {0, -250, 0});
  figure.addPicture("figure.png");
  figure.addScript<Dragged>();
  button(panel, "next", {200, 300, 0}, "go", "other");
  auto& other = scene.root().addChild("other", {540, 960});
  other.setActive(false);
  button(other, "otherFirst", {0, 200, 0});
  button(other, "otherBack", {0, 0, 0}, "go", "panel");
  auto& dialog = scene.root().addChild("dialog", {540, 960});
  dialog.setActive(false);
  dialog.addChild("backdrop", {540, 960}).addImage({0, 0, 0, 200});
  button(dialog, "ok", {-60, 0, 0}, "close", "dialog");
  button(dialog, "cancel", {60, 0, 0});
}

class KeyboardFocusTest : public testing_support::EngineTest {
 protected:
  KeyboardFocusTest() {
    seen.clear();
    runtime.addTraceSink([this](std::string_view channel, std::string_view details) {
      if (channel == "focus") focusLines.emplace_back(details);
    });
    runtime.addScene(0, layOut);
    runtime.loadSceneNow(0);
    runtime.runFrame();
  }

  engine::KeyboardFocus& focus() { return runtime.focus(); }
  std::string focused() { return focus().focused() != nullptr ? focus().focused()->name() : "-"; }
  engine::SceneObject& object(const char* name) { return *runtime.currentScene()->find(name); }
  std::vector<std::string> order() {
    std::vector<std::string> names;
    for (const engine::SceneObject* control : engine::focusableControls(*runtime.currentScene())) names.push_back(control->name());
    return names;
  }
  void keys(std::initializer_list<FocusKey> pressed) {
    for (FocusKey key : pressed) focus().key(key);
  }

  std::vector<std::string> focusLines;
};

TEST_F(KeyboardFocusTest, TheOrderIsByRowsFromTheTopEachRowInTheLayoutsDirection) {
  EXPECT_EQ(order(), (std::vector<std::string>{"first", "next", "left", "right", "opener", "figure"}));
  // Mirrored, the rows are read from the right: the same controls in the same order.
  device.setLanguage("ar");
  runtime.loadSceneNow(0);
  EXPECT_LT(object("next").canvasRect().x, object("first").canvasRect().x);
  EXPECT_EQ(order(), (std::vector<std::string>{"first", "next", "left", "right", "opener", "figure"}));
}

TEST_F(KeyboardFocusTest, NothingIsFocusedOrTracedBeforeTheFirstKeyWhichShowsTheFirstControl) {
  runtime.runFrame();
  EXPECT_EQ(focus().focused(), nullptr);
  EXPECT_FALSE(focus().ringShown());
  EXPECT_TRUE(focusLines.empty());
  focus().key(FocusKey::Next);
  EXPECT_EQ(focused(), "first");
  EXPECT_TRUE(focus().ringShown());
  EXPECT_EQ(focusLines, (std::vector<std::string>{"first"}));
}

TEST_F(KeyboardFocusTest, TabAndTheArrowsGoRoundAndLeftAndRightFollowTheDirection) {
  const struct {
    const char* language;
    std::vector<FocusKey> pressed;
    const char* expected;
  } cases[] = {
      {"en", {FocusKey::Next, FocusKey::Next, FocusKey::Next}, "left"},
      {"en", {FocusKey::Next, FocusKey::Previous}, "figure"},
      {"en", {FocusKey::Next, FocusKey::Down, FocusKey::Right}, "left"},
      {"en", {FocusKey::Next, FocusKey::Next, FocusKey::Up}, "first"},
      {"ar", {FocusKey::Next, FocusKey::Left}, "next"},
      {"ar", {FocusKey::Next, FocusKey::Next, FocusKey::Right}, "first"},
  };
  for (const auto& [language, pressed, expected] : cases) {
    device.setLanguage(language);
    runtime.loadSceneNow(0);
    runtime.runFrame();
    // As after the pointer: the first key shows the new scene's first control.
    focus().pointerPressed();
    for (FocusKey key : pressed) focus().key(key);
    EXPECT_EQ(focused(), expected) << language << " after " << pressed.size() << " keys";
  }
}

TEST_F(KeyboardFocusTest, ADialogKeepsTheFocusInsideItAndGivesItBackWhenItCloses) {
  keys({FocusKey::Next, FocusKey::Next, FocusKey::Next, FocusKey::Next, FocusKey::Next});
  ASSERT_EQ(focused(), "opener");
  focus().key(FocusKey::Press);
  runtime.runFrame();
  EXPECT_EQ(focused(), "ok") << "the dialog's first control";
  EXPECT_EQ(order(), (std::vector<std::string>{"ok", "cancel"})) << "the backdrop keeps the panel's controls out";
  keys({FocusKey::Next, FocusKey::Next});
  EXPECT_EQ(focused(), "ok");
  focus().key(FocusKey::Press);
  runtime.runFrame();
  EXPECT_EQ(focused(), "opener") << "back where it was";
}

TEST_F(KeyboardFocusTest, APanelThatAppearsTakesItsFirstControlAndGoingBackFindsTheOneLeft) {
  keys({FocusKey::Next, FocusKey::Next});
  ASSERT_EQ(focused(), "next");
  focus().key(FocusKey::Press);
  runtime.runFrame();
  EXPECT_EQ(focused(), "otherFirst");
  keys({FocusKey::Next, FocusKey::Press});
  runtime.runFrame();
  EXPECT_EQ(focused(), "next");
  keys({FocusKey::Press});
  runtime.runFrame();
  EXPECT_EQ(focused(), "otherFirst") << "a panel shown again starts at its first control";
}

TEST_F(KeyboardFocusTest, AControlShownOverTheFocusedOneInItsPlaceTakesTheFocus) {
  keys({FocusKey::Next, FocusKey::Next, FocusKey::Next, FocusKey::Next});
  ASSERT_EQ(focused(), "right");
  object("lit").setActive(true);
  runtime.runFrame();
  EXPECT_EQ(focused(), "lit") << "not the panel's first control";
}

TEST_F(KeyboardFocusTest, APressRunsTheFocusedButtonOnlyWhereAFingerCouldReachIt) {
  keys({FocusKey::Next, FocusKey::Next, FocusKey::Next});
  ASSERT_EQ(focused(), "left");
  focus().key(FocusKey::Press);
  EXPECT_EQ(seen, (std::vector<std::string>{"left pressed"}));
  // The dialog opens between two keys, before a frame has followed it: the press is refused.
  seen.clear();
  object("dialog").setActive(true);
  focus().key(FocusKey::Press);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(focused(), "ok");
}

TEST_F(KeyboardFocusTest, UpAndDownOnADraggedPictureAreDragEventsOfThatSignUntilTheFocusLeaves) {
  keys({FocusKey::Next, FocusKey::Previous});
  ASSERT_EQ(focused(), "figure");
  keys({FocusKey::Up, FocusKey::Up, FocusKey::Down, FocusKey::Next});
  EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag 0,1", "drag 0,1", "drag 0,-1", "end"}));
  EXPECT_EQ(focused(), "first");
}

TEST_F(KeyboardFocusTest, TheListenersAreToldEachMoveAndThePointerHidesTheRingUntilTheNextKey) {
  std::vector<std::string> told;
  focus().onChange([&told](const engine::SceneObject* object) { told.push_back(object != nullptr ? object->name() : "-"); });
  keys({FocusKey::Next, FocusKey::Next});
  engine::PointerInput pointer{runtime};
  pointer.press(10, 10);
  pointer.release(10, 10);
  EXPECT_FALSE(focus().ringShown());
  focus().key(FocusKey::Next);
  EXPECT_TRUE(focus().ringShown());
  EXPECT_EQ(focused(), "next") << "the key after the pointer only shows where the focus is";
  EXPECT_EQ(told, (std::vector<std::string>{"first", "next"}));
  runtime.loadSceneNow(0);
  runtime.runFrame();
  EXPECT_EQ(told.back(), "first") << "a new scene starts at its first control";
}

}  // namespace
