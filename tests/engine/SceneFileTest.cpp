// Scene files: what a sound file builds, that templates build what their written-out form builds,
// and the message every fault gives, naming the file, the object and the key, short and printable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "engine/EngineTest.h"
#include "platform/engine/Color.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/ScriptRegistry.h"
#include "support/SceneFileTarget.h"
#include "support/ScratchDirectory.h"

namespace {

using testing_support::Target;

class SceneFileTest : public testing_support::EngineTest {
 protected:
  SceneFileTest() { registry.add<Target>(); }
  // In a folder of the test's own, since tests run side by side.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (std::filesystem::path(scratch.path()) / name).string();
    std::ofstream(path) << text;
    return path;
  }
  std::string write(const std::string& text) { return write("modcatalog-scene-test.json", text); }
  // The fault of laying the text out, or nothing.
  std::optional<std::string> faultOf(const std::string& text) {
    runtime.addScene(4, engine::sceneFileLayout(write(text), registry));
    return runtime.checkLayout(4);
  }

  testing_support::ScratchDirectory scratch;
  engine::ScriptRegistry registry;
};

constexpr const char* kSound = R"({
  // A comment, as scene files may have.
  "scene": 4,
  "objects": [
    {"name": "panel", "size": [540, 960], "image": {"color": "#102030"}, "children": [
      {"name": "title", "size": [400, 60], "at": [0, 400], "label": {"text": "Hello", "size": 30, "bold": true}},
      {"name": "bar", "size": [400, 20], "image": {"color": "#FF0000", "fill": "horizontal", "amount": 0.5}},
      {"name": "press", "size": [200, 80], "at": [0, -200], "image": {"color": "#00FF00"},
       "button": [{"script": "target", "handler": "go"}, {"script": "target", "handler": "show", "arg": "bar"}],
       "scripts": [{"type": "Target", "id": "target", "refs": {"label": "title"}, "lists": {"images": ["bar", "panel"]},
                    "texts": {"mode": "fast"}}]}
    ]},
    {"name": "hidden", "active": false, "picture": {"asset": "x.png", "style": "skin"}},
    {"name": "area", "size": [200, 200], "clip": true, "units": [1, 0.25], "children": [
      {"name": "note", "size": [100, 20], "at": [0, 40], "image": {"color": "#000000", "touch": "passes"}},
      {"name": "thumb", "size": [20, 20], "picture": {"asset": "y.png", "touch": "blocks"}}
    ]}
  ]
})";

TEST_F(SceneFileTest, ASoundFileBuildsItsObjectsElementsScriptsAndBindings) {
  runtime.addScene(4, engine::sceneFileLayout(write(kSound), registry));
  runtime.loadSceneNow(4);
  engine::Scene& scene = *runtime.currentScene();
  ASSERT_NE(scene.find("title"), nullptr);
  EXPECT_EQ(scene.find("title")->label()->text(), "Hello");
  EXPECT_EQ(scene.find("title")->localPosition().y, 400);
  EXPECT_FLOAT_EQ(scene.find("bar")->image()->fillAmount(), 0.5F);
  EXPECT_FALSE(scene.find("hidden")->activeSelf());
  EXPECT_EQ(scene.find("hidden")->picture()->style(), engine::PictureStyle::SkinFigure);
  EXPECT_EQ(scene.find("area")->clipping(), engine::Clipping::Children);
  EXPECT_EQ(scene.find("panel")->clipping(), engine::Clipping::None);
  EXPECT_FLOAT_EQ(scene.find("note")->canvasRect().y, 480 - 10 - 40 * 0.25F) << "the area's unit is a quarter pixel high";
  EXPECT_EQ(scene.find("note")->image()->touch(), engine::Touch::PassesThrough);
  EXPECT_EQ(scene.find("thumb")->picture()->touch(), engine::Touch::Blocks);
  EXPECT_EQ(scene.find("bar")->image()->touch(), engine::Touch::Blocks);
  auto* target = scene.findScript<Target>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->label, scene.find("title")->label());
  EXPECT_EQ(target->images, (std::vector<engine::Image*>{scene.find("bar")->image(), scene.find("panel")->image()}));
  EXPECT_EQ(target->mode, "fast");
  scene.find("press")->button()->press();
  EXPECT_EQ(target->presses, 1);
  EXPECT_EQ(target->shown, scene.find("bar"));
}

// Everything a scene file sets on an object and below it, one line an object, so that two files can
// be compared by what they build.
std::string described(const engine::SceneObject& object) {
  std::ostringstream line;
  line << object.name() << " size=" << object.size().width << "x" << object.size().height << " at=" << object.localPosition().x
       << "," << object.localPosition().y << "," << object.localPosition().z << " active=" << object.activeSelf()
       << " clip=" << static_cast<int>(object.clipping()) << " units=" << object.childUnits().x << "," << object.childUnits().y;
  if (const auto* image = object.image()) {
    line << " image=" << engine::toHex(image->color()) << "/" << image->cornerRadius() << "/"
         << static_cast<int>(image->fillMode()) << "/" << image->fillAmount() << "/" << static_cast<int>(image->touch());
  }
  if (const auto* label = object.label()) {
    line << " label=" << label->text() << "/" << engine::toHex(label->color()) << "/" << label->fontSize() << "/"
         << static_cast<int>(label->alignment()) << "/" << label->bold();
  }
  if (const auto* picture = object.picture()) {
    line << " picture=" << picture->assetPath() << "/" << engine::toHex(picture->color()) << "/" << static_cast<int>(picture->style())
         << "/" << static_cast<int>(picture->touch());
  }
  if (const auto* button = object.button()) {
    for (const auto& binding : button->bindings()) {
      line << " press=" << binding.target->type().name() << "." << binding.handler->name;
      if (const auto* argument = std::get_if<engine::SceneObject*>(&binding.argument)) line << "(" << (*argument)->name() << ")";
      if (const auto* argument = std::get_if<int>(&binding.argument)) line << "(" << *argument << ")";
    }
  }
  for (const auto& script : object.scripts()) {
    line << " script=" << script->type().name();
    if (const auto* target = dynamic_cast<const Target*>(script.get())) {
      line << "(label=" << (target->label ? target->label->object().name() : "-") << " mode=" << target->mode << " images=";
      for (const auto* image : target->images) line << image->object().name() << ";";
      line << ")";
    }
  }
  line << "\n";
  for (const auto& child : object.children()) line << described(*child);
  return line.str();
}

TEST_F(SceneFileTest, TemplatesBuildWhatTheirWrittenOutFormBuilds) {
  write("modcatalog-page-template.json", R"(// A template file: one template.
    {"parameters": {"title": null}, "object": {"name": "page", "label": {"text": "${title}", "size": 40}}})");
  const std::string placed = write("modcatalog-placed.json", R"({
    "scene": 4,
    "templates": {
      "card": {"parameters": {"n": null, "at": [0, 0], "caption": "Card ${n}"},
               "object": {"name": "card${n}", "size": [200, 80], "at": "${at}", "image": {"color": "#102030", "corner": 8},
                          "button": [{"script": "target", "handler": "go"}],
                          "children": [{"name": "card${n}Text", "size": [200, 80], "label": {"text": "${caption}", "size": 24}}]}},
      "wideCard": {"parameters": {"n": null}, "object": {"instance": "card", "with": {"n": "${n}"}, "size": [400, 80]}},
      "target": {"parameters": {"label": null},
                 "object": {"type": "Target", "id": "target", "refs": {"label": "${label}"}, "texts": {"mode": "fast"}}},
      "page": "modcatalog-page-template.json"
    },
    "objects": [
      {"name": "holder", "scripts": [{"instance": "target", "with": {"label": "card1Text"}, "lists": {"images": ["card1", "card2"]}}]},
      {"instance": "card", "with": {"n": 1}},
      {"instance": "card", "with": {"n": 2, "at": [0, -100], "caption": "Second"}, "image": {"color": "#FF0000"},
       "button": [{"script": "target", "handler": "show", "arg": "card1"}], "children": [{"name": "badge", "size": [20, 20]}]},
      {"instance": "wideCard", "with": {"n": 3}, "active": false},
      {"instance": "page", "with": {"title": "Pages"}}
    ]
  })");
  const std::string writtenOut = write("modcatalog-written-out.json", R"({
    "scene": 4,
    "objects": [
      {"name": "holder", "scripts": [{"type": "Target", "id": "target", "refs": {"label": "card1Text"}, "texts": {"mode": "fast"},
                                      "lists": {"images": ["card1", "card2"]}}]},
      {"name": "card1", "size": [200, 80], "at": [0, 0], "image": {"color": "#102030", "corner": 8},
       "button": [{"script": "target", "handler": "go"}],
       "children": [{"name": "card1Text", "size": [200, 80], "label": {"text": "Card 1", "size": 24}}]},
      {"name": "card2", "size": [200, 80], "at": [0, -100], "image": {"color": "#FF0000", "corner": 8},
       "button": [{"script": "target", "handler": "go"}, {"script": "target", "handler": "show", "arg": "card1"}],
       "children": [{"name": "card2Text", "size": [200, 80], "label": {"text": "Second", "size": 24}}, {"name": "badge", "size": [20, 20]}]},
      {"name": "card3", "size": [400, 80], "at": [0, 0], "active": false, "image": {"color": "#102030", "corner": 8},
       "button": [{"script": "target", "handler": "go"}],
       "children": [{"name": "card3Text", "size": [200, 80], "label": {"text": "Card 3", "size": 24}}]},
      {"name": "page", "label": {"text": "Pages", "size": 40}}
    ]
  })");
  const auto build = [this](const std::string& path) {
    runtime.addScene(4, engine::sceneFileLayout(path, registry));
    const auto fault = runtime.loadSceneNow(4);
    return fault ? *fault : described(runtime.currentScene()->root());
  };
  const std::string fromTemplates = build(placed);
  EXPECT_EQ(fromTemplates, build(writtenOut));
  // Both built what the test means, not the same nothing.
  EXPECT_NE(fromTemplates.find("card2Text size=200x80 at=0,0,0 active=1 clip=0 units=1,1 label=Second/"), std::string::npos) << fromTemplates;
  EXPECT_NE(fromTemplates.find("press=Target.go press=Target.show(card1)"), std::string::npos) << fromTemplates;
  EXPECT_NE(fromTemplates.find("card3 size=400x80"), std::string::npos) << fromTemplates;
}

// The text with the first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto found = text.find(from);
  if (found == std::string::npos) throw std::logic_error("the sound file has no " + from);
  return text.replace(found, from.size(), to);
}

// Children inside one another, `levels` deep.
std::string nestedChildren(int levels) {
  std::string text = R"({"scene": 4, "objects": [)";
  for (int level = 0; level < levels; ++level) text += R"({"name": "n)" + std::to_string(level) + R"(", "children": [)";
  for (int level = 0; level < levels; ++level) text += "]}";
  return text + "]}";
}

// Templates t1 to t`levels`, each placing the one before with its value doubled: `doubled` is how
// ("${a}${a}" inside a text, ["${a}", "${a}"] as a whole value). The first writes it into a label.
std::string doublingTemplates(int levels, const std::string& doubled) {
  std::string text = R"({"scene": 4, "templates": {"t1": {"parameters": {"a": null}, "object": {"name": "leaf", "label": {"text": "${a}"}}})";
  for (int level = 2; level <= levels; ++level) {
    text += R"(, "t)" + std::to_string(level) + R"(": {"parameters": {"a": null}, "object": {"instance": "t)" +
            std::to_string(level - 1) + R"(", "with": {"a": )" + doubled + "}}}";
  }
  return text + R"(}, "objects": [{"instance": "t)" + std::to_string(levels) + R"(", "with": {"a": "ab"}}]})";
}

// So many placements of the box before the file's own.
std::string manyBoxes(int count) {
  std::string boxes;
  for (int box = 2; box < count + 2; ++box) boxes += R"({"instance": "box", "with": {"n": )" + std::to_string(box) + "}}, ";
  return boxes;
}

// A template placed once, with a template file beside it that is broken.
constexpr const char* kTemplated = R"({
  "scene": 4,
  "templates": {
    "box": {"parameters": {"n": null, "tint": "#FFFFFF"}, "object": {"name": "box${n}", "image": {"color": "${tint}"}}},
    "broken": "modcatalog-broken-template.json"
  },
  "objects": [{"instance": "box", "with": {"n": 1}}]
})";

TEST_F(SceneFileTest, AFaultIsAnErrorNamingTheFileTheObjectAndTheKey) {
  const std::string sound = kSound;
  const auto with = [&sound](const std::string& from, const std::string& to) { return replaced(sound, from, to); };
  const std::string templated = kTemplated;
  const auto placing = [&templated](const std::string& from, const std::string& to) { return replaced(templated, from, to); };
  write("modcatalog-broken-template.json", R"({"parameters": {"n": null}, "object": {"name": "b${n}", "lable": {}}})");
  // Template files that are not scene files: a FIFO no one writes, a link out of the folder, a file
  // larger than a scene file may be.
  ASSERT_EQ(::mkfifo((scratch.path() + "/fifo.json").c_str(), 0600), 0);
  std::filesystem::create_symlink("/etc/passwd", scratch.path() + "/passwd.json");
  write("large.json", std::string(2 * 1024 * 1024 + 1, ' '));
  const auto templateFile = [&placing](const std::string& file) {
    return placing(R"("modcatalog-broken-template.json")", "\"" + file + "\"");
  };
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"an unknown script type", with(R"("type": "Target")", R"("type": "Targt")"), "object 'press': scripts: no script type named 'Targt'"},
      {"an unknown reference field", with(R"("refs": {"label")", R"("refs": {"lable")"), "object 'press': Target has no reference field 'lable'"},
      {"a reference left unset", with(R"("refs": {"label": "title"})", R"("refs": {})"), "object 'press': Target needs its reference 'label' set in \"refs\""},
      {"a script with no refs at all", with(R"("refs": {"label": "title"}, )", ""), "object 'press': Target needs its reference 'label' set in \"refs\""},
      {"a reference to no object", with(R"("label": "title")", R"("label": "titel")"), "object 'press': Target.label: no object named 'titel'"},
      {"a reference to an object without that element", with(R"("label": "title")", R"("label": "bar")"), "object 'press': Target.label: 'bar' has no text label"},
      {"a reference that is not a name", with(R"("label": "title")", R"("label": 7)"), "object 'press': Target.label takes an object name, not a whole number"},
      {"an unknown handler", with(R"("handler": "go")", R"("handler": "goo")"), "object 'press': Target has no handler 'goo'"},
      {"a binding with the wrong argument", with(R"("handler": "go"})", R"("handler": "go", "arg": 3})"), "object 'press': Target.go is bound with the wrong kind of argument"},
      {"a binding to no script", with(R"({"script": "target", "handler": "go"})", R"({"script": "other", "handler": "go"})"), "object 'press': the button names the script id 'other'"},
      {"a text the script does not take", with(R"("mode": "fast")", R"("mode": "quick")"), "object 'press': Target.mode does not take 'quick'"},
      {"a name used twice", with(R"("name": "hidden")", R"("name": "bar")"), "object 'bar': the name is used twice"},
      {"a colour that is not one", with(R"("#FF0000")", R"("reddish")"), "object 'bar': image: 'color' takes a colour such as \"#RRGGBB\", not 'reddish'"},
      {"broken JSON", with(R"("scene": 4,)", R"("scene": 4)"), "parse error at line 4"},
      // Every level of the file knows its keys.
      {"an unknown key of the file", with(R"("objects": [)", R"("objets": [)"), "the scene: unknown key 'objets'"},
      {"an unknown key of an object", with(R"("size": [400, 20],)", R"("sise": [400, 20],)"), "object 'bar': unknown key 'sise'"},
      {"an unknown key of an image", with(R"({"color": "#102030"})", R"({"colour": "#102030"})"), "object 'panel': image: unknown key 'colour'"},
      {"an unknown key of a label", with(R"("text": "Hello")", R"("txt": "Hello")"), "object 'title': label: unknown key 'txt'"},
      {"an unknown key of a picture", with(R"("style": "skin")", R"("styel": "skin")"), "object 'hidden': picture: unknown key 'styel'"},
      {"an unknown key of a script", with(R"("texts": {)", R"("text": {)"), "object 'press': scripts: unknown key 'text'"},
      {"an unknown key of a binding", with(R"("handler": "go"})", R"("handlr": "go"})"), "object 'press': button: unknown key 'handlr'"},
      {"an unknown key of the root", with(R"("objects": [)", R"("root": {"color": "#000000"}, "objects": [)"), "the scene: root: unknown key 'color'"},
      // Every value has its kind and every list its length.
      {"a size of three numbers", with(R"("size": [400, 20],)", R"("size": [1, 2, 3],)"), "object 'bar': 'size' takes 2 numbers, not 3"},
      {"a position of one number", with(R"("at": [0, 400])", R"("at": [0])"), "object 'title': 'at' takes 2 or 3 numbers, not 1"},
      {"a size that is a text", with(R"("size": [400, 20],)", R"("size": "400x20",)"), "object 'bar': 'size' takes a list of 2 numbers, not a text"},
      {"a flag that is a text", with(R"("active": false)", R"("active": "no")"), "object 'hidden': 'active' takes true or false, not a text"},
      {"an image that is a text", with(R"({"color": "#102030"})", R"("#102030")"), "object 'panel': 'image' takes an object, not a text"},
      {"a font size with a fraction", with(R"("size": 30)", R"("size": 30.5)"), "object 'title': label: 'size' takes a whole number, not a number with a decimal point"},
      {"a child that is not an object", with(R"({"name": "hidden")", R"(7, {"name": "hidden")"), "the scene: a child must be an object, not a whole number"},
      {"a child without a name", with(R"({"name": "hidden", )", R"({)"), "the scene: a child without a name"},
      {"a picture without its asset", with(R"("asset": "x.png", )", ""), "object 'hidden': picture: 'asset' is missing or empty"},
      {"an unknown fill", with(R"("fill": "horizontal")", R"("fill": "vertical")"), "object 'bar': image: 'fill' takes one of horizontal, not 'vertical'"},
      {"an unknown touch", with(R"("touch": "passes")", R"("touch": "through")"), "object 'note': image: 'touch' takes one of blocks, passes, not 'through'"},
      {"an unknown animation", with(R"("touch": "passes")", R"("animation": "spin")"), "object 'note': image: 'animation' takes one of dots, not 'spin'"},
      {"a clip that is a text", with(R"("clip": true)", R"("clip": "yes")"), "object 'area': 'clip' takes true or false, not a text"},
      {"units of one number", with(R"("units": [1, 0.25])", R"("units": [0.25])"), "object 'area': 'units' takes 2 numbers, not 1"},
      {"an amount without a fill", with(R"({"color": "#00FF00"})", R"({"color": "#00FF00", "amount": 0.5})"), "object 'press': image: 'amount' is the part of a bar that is filled, so it needs \"fill\""},
      {"the scene number of another scene", with(R"("scene": 4,)", R"("scene": 5,)"), "the scene: 'scene' is 5, but the build gives this file the number 4"},
      {"no scene number", with(R"("scene": 4,)", ""), "the scene: 'scene' is missing"},
      // Every number within its range, before it reaches a float or an int.
      {"a corner beyond the canvas's reach", with(R"({"color": "#00FF00"})", R"({"color": "#00FF00", "corner": 3e9})"), "object 'press': image: 'corner' must be a number from 0 to 9600, not 3000000000.0"},
      {"a size beyond it", with(R"("size": [400, 60])", R"("size": [1e10, 60])"), "object 'title': 'size' must be a number from 0 to 9600, not 10000000000.0"},
      {"a negative size", with(R"("size": [400, 60])", R"("size": [400, -1])"), "object 'title': 'size' must be a number from 0 to 9600, not -1"},
      {"a position beyond it", with(R"("at": [0, 400])", R"("at": [0, -1e5])"), "object 'title': 'at' must be a number from -9600 to 9600, not -100000.0"},
      {"a font size past an int", with(R"("size": 30)", R"("size": 2147483648)"), "object 'title': label: 'size' must be a whole number from 1 to 240, not 2147483648"},
      {"a font size of nothing", with(R"("size": 30)", R"("size": 0)"), "object 'title': label: 'size' must be a whole number from 1 to 240, not 0"},
      {"a fill beyond the whole bar", with(R"("amount": 0.5)", R"("amount": 1.5)"), "object 'bar': image: 'amount' must be a number from 0 to 1, not 1.5"},
      {"an argument past an int", with(R"("handler": "go"})", R"("handler": "go", "arg": 18446744073709551615})"), "object 'press': button: 'arg' must be a whole number from -2147483648 to 2147483647, not 18446744073709551615"},
      {"a number past a double", with(R"("amount": 0.5)", R"("amount": 1e999)"), "at line 7, column 108: number overflow parsing '1e999'"},
      // Nesting has a bound, in the JSON text and in the tree of objects.
      {"lists inside lists, 3000 deep", nestedChildren(3000), "modcatalog-scene-test.json: lists and objects nest deeper than 100 levels"},
      {"objects inside objects, 40 deep", nestedChildren(40), "object 'n32': objects nest deeper than 32 levels"},
      // What the file says is quoted short and printable.
      {"a key with a newline and an escape sequence", with(R"("size": [400, 20],)", R"("s\nize\u001b[2J": [400, 20],)"), R"(object 'bar': unknown key 's\x0Aize\x1B[2J')"},
      {"a key of a hundred kilobytes", with(R"("size": [400, 20],)", "\"" + std::string(100'000, 'k') + "\": 1,"), "object 'bar': unknown key '" + std::string(40, 'k') + "…'"},
      // A template is placed by its name, with the values of its parameters and no others.
      {"no such template", placing(R"("instance": "box")", R"("instance": "bx")"), "the placement of template 'bx' among the scene's objects: no template named 'bx'"},
      {"no such template, placed in an object", R"({"scene": 4, "objects": [{"name": "holder", "children": [{"instance": "bx"}]}]})",
       "the placement of template 'bx' in object 'holder': no template named 'bx'"},
      {"an instance that is not a name", placing(R"("instance": "box")", R"("instance": 3)"), "the placement of a template among the scene's objects: 'instance' takes the name of a template, not a whole number"},
      {"an unknown parameter", placing(R"({"n": 1})", R"({"n": 1, "m": 2})"), "the placement of template 'box' among the scene's objects: no parameter 'm' of the template 'box'"},
      {"a parameter without its value", placing(R"({"n": 1})", R"({})"), "the placement of template 'box' among the scene's objects: the parameter 'n' of the template 'box' needs a value"},
      {"values that are not an object", placing(R"({"n": 1})", R"([1])"), "the placement of template 'box' among the scene's objects: 'with' takes an object, not a list"},
      {"a parameter the template does not have", placing(R"("box${n}")", R"("box${k}")"), "template 'box': '${k}' is not one of its parameters"},
      {"a default that needs what is not given", placing(R"("tint": "#FFFFFF")", R"("tint": "${shade}", "shade": "#FFFFFF")"), "the placement of template 'box' among the scene's objects: '${shade}' is not given, and the default of 'tint' needs it"},
      {"a parameter left open", placing(R"("box${n}")", R"("box${n")"), "template 'box': the text 'box${n' has a '${' without its '}'"},
      {"a list inside a text", placing(R"({"n": 1})", R"({"n": [1]})"), "template 'box': '${n}' stands inside a text, so it takes a text or a number, not a list"},
      {"a parameter that is not a name", placing(R"({"n": null,)", R"({"n": null, "a b": 1,)"), "template 'box': the parameter 'a b' is not a name"},
      {"a template that places itself", placing(R"("object": {"name")", R"("object": {"instance": "box", "with": {"n": 2}, "name")"), "object 'box1' (template 'box'): the template 'box' places itself"},
      {"templates that place one another", R"({"scene": 4, "templates": {"a": {"object": {"instance": "b"}}, "b": {"object": {"name": "x", "children": [{"instance": "a"}]}}}, "objects": [{"instance": "a"}]})",
       "the templates place one another in a cycle: 'a' → 'b' → 'a'"},
      {"a template without its object", placing(R"("object": {)", R"("objct": {)"), "template 'box': unknown key 'objct'"},
      {"a fault in what a template wrote", placing(R"({"color": "${tint}"})", R"({"colour": "${tint}"})"), "object 'box1' (template 'box'): image: unknown key 'colour'"},
      {"a fault in what a placement laid over", placing(R"({"n": 1}})", R"({"n": 1}, "label": {"txt": ""}})"), "object 'box1' (template 'box'): label: unknown key 'txt'"},
      {"a template file that is not there", placing(R"("modcatalog-broken-template.json")", R"("nowhere.json")"), "modcatalog-scene-test.json: template 'broken' in 'nowhere.json': "},
      {"a fault of a template file", placing(R"("instance": "box", "with": {"n": 1})", R"("instance": "broken", "with": {"n": 1})"), "object 'b1' (template 'broken'): unknown key 'lable'"},
      {"a text that doubles at each of 40 placements", doublingTemplates(40, R"("${a}${a}")"), "a text its parameters fill in is longer than 65536 bytes"},
      {"a value that doubles at each of 40 placements", doublingTemplates(40, R"(["${a}", "${a}"])"), "the scene's templates make more than 262144 values and text bytes in all"},
      {"a template file named by an absolute path", templateFile("/etc/passwd"), "template 'broken' in '/etc/passwd': a template file is named by a path inside the scene's folder, without '..', not '/etc/passwd'"},
      {"a template file above the folder", templateFile("../x.json"), "a template file is named by a path inside the scene's folder, without '..', not '../x.json'"},
      {"a template file that links out of the folder", templateFile("passwd.json"), "the template file 'passwd.json' lies outside the scene's folder"},
      {"a template file that is a FIFO", templateFile("fifo.json"), "fifo.json: the file cannot be read: it is not a regular file"},
      {"a template file that is a folder", templateFile("."), "the file cannot be read: it is a folder"},
      {"a template file larger than a scene file", templateFile("large.json"), "the file has 2097153 bytes, more than the 2097152 a scene file may have"},
      {"more objects than a scene may have", placing(R"("objects": [)", R"("objects": [)" + manyBoxes(5000)), "the scene has more than 5000 objects"},
      {"a string of a hundred kilobytes left open", with(R"("Hello")", "\"" + std::string(100'000, 'h') + "\n"), "last read: '\"" + std::string(39, 'h') + "…'"},
  };
  for (const auto& [name, text, expected] : cases) {
    const auto fault = faultOf(text);
    ASSERT_TRUE(fault.has_value()) << name;
    EXPECT_EQ(fault->rfind(scratch.path(), 0), 0U) << *fault;
    EXPECT_NE(fault->find("/modcatalog-scene-test.json: "), std::string::npos) << *fault;
    EXPECT_NE(fault->find(expected), std::string::npos) << name << ": " << *fault;
    EXPECT_LT(fault->size(), scratch.path().size() + 400) << name;
    EXPECT_EQ(fault->find_first_of("\n\x1B"), std::string::npos) << name;
  }
  EXPECT_FALSE(faultOf(sound).has_value());
}

// The text of a file may nest as deep as its bound and not one level deeper, whatever kind of value
// opens the level that is one too many; the file's own object is the first level.
TEST_F(SceneFileTest, TheTextNestsAsDeepAsItsBoundAndNotOneLevelDeeper) {
  // `levels` lists or objects inside one another under the key "deep", `innermost` inside the last.
  const auto nested = [](int levels, const std::string& open, const std::string& innermost, const std::string& close) {
    std::string value;
    for (int level = 0; level < levels; ++level) value += open;
    value += innermost;
    for (int level = 0; level < levels; ++level) value += close;
    return R"({"scene": 4, "objects": [], "deep": )" + value + "}";
  };
  const std::string readWhole = "the scene: unknown key 'deep'";
  const std::string tooDeep = "lists and objects nest deeper than 100 levels";
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"lists at the bound", nested(99, "[", "", "]"), readWhole},
      {"lists one level past it", nested(100, "[", "", "]"), tooDeep},
      {"objects at the bound", nested(99, R"({"k": )", "0", "}"), readWhole},
      {"objects one level past it", nested(100, R"({"k": )", "0", "}"), tooDeep},
      {"an empty list one level past objects at the bound", nested(99, R"({"k": )", "[]", "}"), tooDeep},
      {"an empty object one level past lists at the bound", nested(99, "[", "{}", "]"), tooDeep},
      // The level past the bound is refused before the fault of syntax that follows it.
      {"a broken text past the bound", nested(100, "[", "", "]").substr(0, 160), tooDeep},
  };
  for (const auto& [name, text, expected] : cases) {
    const auto fault = faultOf(text);
    ASSERT_TRUE(fault.has_value()) << name;
    EXPECT_NE(fault->find(expected), std::string::npos) << name << ": " << *fault;
  }
}

// A scene that names its colours from a palette: each element takes its entry's colour, a list given
// as {"colored": ENTRY} holds the elements of its kind that name that entry, in the order of the
// file, and a name the palette does not hold is a fault that lists the entries.
class PaletteSceneTest : public SceneFileTest {
 protected:
  PaletteSceneTest() {
    palette.set("primary", {0x10, 0x60, 0xE0, 0xFF});
    palette.set("text", {0xF0, 0xF4, 0xF8, 0xFF});
  }
  static std::string scene(const std::string& list, const std::string& colour = "primary") {
    return R"({"scene": 4, "objects": [
      {"name": "first", "size": [10, 10], "image": {"color": ")" + colour + R"("}},
      {"name": "caption", "size": [10, 10], "label": {"text": "a", "color": "primary"}},
      {"name": "plain", "size": [10, 10], "image": {"color": "#102030"}},
      {"name": "panel", "size": [10, 10], "image": {"color": "text"}, "children": [
        {"name": "second", "size": [10, 10], "image": {"color": "primary"},
         "scripts": [{"type": "Target", "id": "target", "refs": {"label": "caption"}, "lists": {"images": )" + list + R"(}}]}
      ]}
    ]})";
  }
  std::optional<std::string> layOut(const std::string& text) {
    runtime.addScene(4, engine::sceneFileLayout(write(text), registry, [this] { return palette; }));
    if (auto fault = runtime.checkLayout(4)) return fault;
    runtime.loadSceneNow(4);
    return std::nullopt;
  }
  Target& target() { return static_cast<Target&>(*runtime.currentScene()->find("second")->scripts().front()); }

  engine::Palette palette;
};

TEST_F(PaletteSceneTest, ElementsTakeTheirEntrysColourAndAColouredListFindsThemInFileOrder) {
  ASSERT_EQ(layOut(scene(R"({"colored": "primary"})")), std::nullopt);
  const engine::Scene& laidOut = *runtime.currentScene();
  EXPECT_EQ(laidOut.find("first")->image()->color(), (engine::Color{0x10, 0x60, 0xE0, 0xFF}));
  EXPECT_EQ(laidOut.find("caption")->label()->color(), (engine::Color{0x10, 0x60, 0xE0, 0xFF}));
  EXPECT_EQ(laidOut.find("panel")->image()->color(), (engine::Color{0xF0, 0xF4, 0xF8, 0xFF}));
  const std::vector<engine::Image*> expected{laidOut.find("first")->image(), laidOut.find("second")->image()};
  EXPECT_EQ(target().images, expected) << "images only, in the file's order; not the label, nor other entries";
}

TEST_F(PaletteSceneTest, TheColoursAreTheOnesThePaletteGivesAtEachLoad) {
  ASSERT_EQ(layOut(scene(R"({"colored": "primary"})")), std::nullopt);
  palette.set("primary", {0x22, 0x88, 0x33, 0xFF});
  runtime.loadSceneNow(4);
  EXPECT_EQ(runtime.currentScene()->find("first")->image()->color(), (engine::Color{0x22, 0x88, 0x33, 0xFF}));
}

TEST_F(PaletteSceneTest, ANameThePaletteDoesNotHoldIsAFaultNamingItsEntries) {
  const struct {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"an element's colour", scene(R"(["first"])", "primry"),
       "object 'first': image: 'color' takes an entry of the palette (primary, text) or a colour such as \"#RRGGBB\", not 'primry'"},
      {"a coloured list", scene(R"({"colored": "accent"})"),
       "object 'second': Target.images: 'accent' is no entry of the palette (primary, text)"},
      {"a list of another form", scene(R"({"colour": "primary"})"),
       "object 'second': Target.images takes a list of object names, or {\"colored\": ENTRY}, not "},
  };
  for (const auto& [name, text, expected] : cases) {
    const auto fault = layOut(text);
    ASSERT_TRUE(fault.has_value()) << name;
    EXPECT_NE(fault->find(expected), std::string::npos) << name << ": " << *fault;
  }
}

}  // namespace
