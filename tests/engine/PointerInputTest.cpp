// The engine's pointer: what a press, a movement and a release reach, the scripted tap and drag of
// the headless host, and a press that outlives its scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace {

std::vector<std::string> seen;

class Draggable : public engine::Script {
 public:
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType =
        engine::ScriptTypeBuilder<Draggable>("Draggable").handler("pressed", &Draggable::pressed).build();
    return scriptType;
  }
  void pressed() { seen.push_back(object()->name() + " pressed"); }

 protected:
  void onBeginDrag() override { seen.push_back(object()->name() + " begin"); }
  void onDrag(float dx, float dy) override {
    seen.push_back(object()->name() + " drag " + std::to_string(static_cast<int>(dx)) + "," + std::to_string(static_cast<int>(dy)));
  }
  void onEndDrag() override { seen.push_back(object()->name() + " end"); }
};

// Two pictures with buttons side by side, each 100 x 100: "left" at canvas x 120..220, "right"
// at 320..420, both at y 430..530.
void layOut(engine::Scene& scene) {
  for (const auto& [name, x] : {std::pair{"left", -100.0F}, std::pair{"right", 100.0F}}) {
    auto& object = scene.root().addChild(name, {100, 100}, {x, 0, 0});
    auto& script = object.addScript<Draggable>();
    object.addPicture("picture.png");
    object.addButton().bind(script, "pressed");
  }
}

class PointerInputTest : public testing_support::EngineTest {
 protected:
  PointerInputTest() {
    seen.clear();
    runtime.addScene(0, layOut);
    runtime.loadSceneNow(0);
    runtime.runFrame();
  }

  engine::PointerInput pointer{runtime};
};

TEST_F(PointerInputTest, AClickRunsTheHandlersOfTheButtonUnderItAndADragDoesNot) {
  pointer.press(170, 480);
  EXPECT_EQ(pointer.pressedButton(), runtime.currentScene()->find("left"));
  pointer.release(170, 480);
  EXPECT_EQ(seen, (std::vector<std::string>{"left pressed"}));
  EXPECT_EQ(pointer.pressedButton(), nullptr);

  seen.clear();
  pointer.press(170, 480);
  pointer.move(0, 10);
  pointer.move(3, -4);
  pointer.release(173, 486);
  EXPECT_EQ(seen, (std::vector<std::string>{"left begin", "left drag 0,-10", "left drag 3,4", "left end"}))
      << "movement is reported upward positive, and a drag presses nothing";

  seen.clear();
  pointer.press(170, 480);
  pointer.release(370, 480);
  EXPECT_TRUE(seen.empty()) << "a release over another button presses neither";
}

TEST_F(PointerInputTest, AScriptedDragBeginsOnceOnAnObjectAndEndsWhenAnotherObjectIsDraggedOrTapped) {
  engine::SceneObject& left = *runtime.currentScene()->find("left");
  engine::SceneObject& right = *runtime.currentScene()->find("right");
  pointer.drag(left, 0, 5);
  pointer.drag(left, 0, 7);
  pointer.drag(right, 1, 0);
  pointer.tap(left);
  EXPECT_EQ(seen, (std::vector<std::string>{"left begin", "left drag 0,5", "left drag 0,7", "left end", "right begin",
                                            "right drag 1,0", "right end", "left pressed"}));
}

TEST_F(PointerInputTest, APressThatOutlivesItsSceneIsDroppedEvenWhereTheNextSceneReusesTheAddresses) {
  pointer.press(170, 480);
  pointer.move(0, 2);
  const engine::SceneObject* before = runtime.currentScene()->find("left");
  runtime.loadSceneNow(0);
  runtime.runFrame();
  seen.clear();
  // The same layout again: in an optimised build the new objects often take the old addresses.
  EXPECT_EQ(pointer.pressedButton(), nullptr) << "new object at the old address: " << (before == runtime.currentScene()->find("left"));
  pointer.move(0, 5);
  pointer.release(170, 480);
  EXPECT_TRUE(seen.empty()) << "neither a drag nor a press reaches the new scene's objects";
}

// What a finger reaches where a dialog's backdrop, a notice, a card's own thumbnail or a clipping
// area lies over or around a button, all on the canvas point (270, 480) or near it.
struct Cover {
  const char* name;
  void (*layOut)(engine::Scene&);
  // The button a press at the canvas middle runs, or "" for none; what stops a scripted touch of
  // "target", or "" for nothing.
  const char* pressed;
  const char* refusedBy;
};

engine::SceneObject& addTarget(engine::SceneObject& parent, engine::Vec3 at = {}) {
  auto& target = parent.addChild("target", {100, 100}, at);
  target.addButton().bind(target.addScript<Draggable>(), "pressed");
  target.addImage(engine::kWhite);
  return target;
}

const Cover covers[] = {
    {"ABackdropOverTheButtonStopsTheTouch",
     [](engine::Scene& scene) {
       addTarget(scene.root());
       scene.root().addChild("backdrop", {540, 960}).addImage({0, 0, 0, 176});
     },
     "", "backdrop"},
    {"APictureOverTheButtonStopsTheTouch",
     [](engine::Scene& scene) {
       addTarget(scene.root());
       scene.root().addChild("figure", {100, 100}).addPicture("figure.png");
     },
     "", "figure"},
    {"AnImageThatLetsTouchesThroughDoesNot",
     [](engine::Scene& scene) {
       addTarget(scene.root());
       scene.root().addChild("notice", {540, 100}).addImage({0, 0, 0, 200}).setTouch(engine::Touch::PassesThrough);
     },
     "target", ""},
    {"AHiddenBackdropDoesNot",
     [](engine::Scene& scene) {
       addTarget(scene.root());
       auto& backdrop = scene.root().addChild("backdrop", {540, 960});
       backdrop.addImage({0, 0, 0, 176});
       backdrop.setActive(false);
     },
     "target", ""},
    {"WhatIsDrawnUnderTheButtonDoesNot",
     [](engine::Scene& scene) {
       scene.root().addChild("panel", {540, 960}).addImage({24, 32, 44, 255});
       addTarget(scene.root());
     },
     "target", ""},
    {"TheButtonsOwnThumbnailPassesTheTouchToIt",
     [](engine::Scene& scene) { addTarget(scene.root()).addChild("thumb", {60, 60}).addPicture("thumb.png"); },
     "target", ""},
    {"AButtonInsideTheButtonTakesTheTouchForItself",
     [](engine::Scene& scene) {
       auto& inner = addTarget(scene.root()).addChild("inner", {60, 60});
       inner.addButton().bind(inner.addScript<Draggable>(), "pressed");
     },
     "inner", "inner"},
    {"AClippingAreaHidesWhatLiesOutsideIt",
     [](engine::Scene& scene) {
       auto& area = scene.root().addChild("area", {100, 100}, {0, 300, 0});
       area.setClipping(engine::Clipping::Children);
       addTarget(area, {0, -300, 0});
     },
     "", "area"},
    {"AClippingAreaLetsThePartInsideItBeTouched",
     [](engine::Scene& scene) {
       auto& area = scene.root().addChild("area", {540, 200}, {0, -80, 0});
       area.setClipping(engine::Clipping::Children);
       addTarget(area, {0, 100, 0});
     },
     "target", ""},
};

void PrintTo(const Cover& cover, std::ostream* out) { *out << cover.name; }

class CoverTest : public ::testing::TestWithParam<Cover> {};

TEST_P(CoverTest, APressAndAScriptedTouchReachWhatAFingerWould) {
  seen.clear();
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  runtime.addScene(0, GetParam().layOut);
  runtime.loadSceneNow(0);
  runtime.runFrame();
  engine::PointerInput pointer{runtime};
  pointer.press(270, 480);
  pointer.release(270, 480);
  const std::string pressed = GetParam().pressed;
  EXPECT_EQ(seen, pressed.empty() ? std::vector<std::string>{} : std::vector<std::string>{pressed + " pressed"});
  const auto refusal = engine::touchRefusal(*runtime.currentScene()->find("target"));
  EXPECT_EQ(refusal ? refusal->by.name() : "", GetParam().refusedBy);
}

INSTANTIATE_TEST_SUITE_P(Covers, CoverTest, ::testing::ValuesIn(covers),
                         [](const auto& cover) { return std::string(cover.param.name); });

TEST(PointerCaptureTest, APictureUnderABackdropIsNotDragged) {
  seen.clear();
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  runtime.addScene(0, [](engine::Scene& scene) {
    layOut(scene);
    scene.root().addChild("backdrop", {540, 960}).addImage({0, 0, 0, 176});
  });
  runtime.loadSceneNow(0);
  runtime.runFrame();
  engine::PointerInput pointer{runtime};
  pointer.press(170, 480);
  pointer.move(0, -10);
  pointer.release(170, 470);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
