// The headless host when a scene file turns out broken only when its scene loads (an edit saved
// while the app runs): an error line in the trace, the run goes on in the scene it was in, and every
// line of the trace, those before the fault included, comes out. A first scene that cannot be laid
// out has nothing to go on in: the host stops with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/host/Scenario.h"
#include "support/AppFixture.h"

namespace {

// Lets a scenario set off a scene change from inside a running scene: call Loader.next reaches
// next through the handler table, and next asks for scene 1.
class Loader : public engine::Script {
 public:
  static const engine::ScriptType& scriptType() {
    static const engine::ScriptType table = engine::ScriptTypeBuilder<Loader>("Loader").handler("next", &Loader::next).build();
    return table;
  }
  const engine::ScriptType& type() const override { return scriptType(); }
  void next() { engine::Runtime::current().loadScene(1); }
};

class SceneLoadFaultTest : public ::testing::Test {
 protected:
  // Loader has to be registered before app() hands the registry to sceneFileLayout, because the
  // sound scene names that script type.
  SceneLoadFaultTest() {
    registry.add<Loader>();
    options.headless = true;
    options.dataDir = scratch.path();
    options.assetsDir = MODCATALOG_TEST_ASSETS;
  }

  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = (std::filesystem::path(scratch.path()) / name).string();
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << text;
    return path;
  }

  // The first file gets number 0 and the second number 1, whatever number their text states.
  // stateLine supplies what dump prints after the word state.
  host::AppDefinition app(const std::string& first, const std::string& second) const {
    return {.title = "test",
            .packageIdentifier = "org.example.test",
            .scenes = {{0, engine::sceneFileLayout(first, registry)}, {1, engine::sceneFileLayout(second, registry)}},
            .firstScene = 0,
            .stateLine = [](const engine::Runtime& runtime) {
              return "scene=" + std::to_string(runtime.currentScene()->buildNumber());
            },
            .textsAhead = {},
            .accessible = {}};
  }

  // Throws std::bad_variant_access when the text does not parse, so a mistyped scenario fails the
  // test.
  static host::Scenario scenario(const std::string& text) {
    return std::get<host::Scenario>(host::parseScenario(text));
  }

  testing_support::ScratchDirectory scratch;
  engine::ScriptRegistry registry;
  host::Options options;
  const std::string sound = R"({"scene": 0, "objects": [{"name": "start", "scripts": [{"type": "Loader"}]}]})";
  // Holds two faults. As the second file its number 1 matches, and the unknown key txt is what
  // gets reported; as the first file the number itself is.
  const std::string broken = R"({"scene": 1, "objects": [{"name": "next", "label": {"txt": "Next"}}]})";
};

TEST_F(SceneLoadFaultTest, ASceneThatCannotBeLaidOutIsAnErrorLineAndTheRunGoesOnInTheSceneBefore) {
  const auto definition = app(write("first.json", sound), write("second.json", broken));
  std::ostringstream trace;
  EXPECT_EQ(host::runHeadless(definition, options, scenario("frame\ncall Loader.next\nframe 2\ndump\n").lines(), trace), 0);
  std::vector<std::string> lines;
  std::istringstream stream(trace.str());
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3U) << trace.str();
  EXPECT_EQ(lines[0], "0.000 scene 0");
  // rfind with position 0 matches only at the start, so this checks a prefix. One frame of a
  // sixtieth of a second has passed, hence 0.017.
  EXPECT_EQ(lines[1].rfind("0.017 error Scene 1 couldn't be loaded: " + scratch.path() + "/second.json: object 'next': label: "
                           "unknown key 'txt'", 0),
            0U)
      << lines[1];
  // Three frames in all, 3/60 = 0.050 seconds, and still scene 0: the failed load replaced
  // nothing.
  EXPECT_EQ(lines[2], "0.050 state scene=0");
}

TEST_F(SceneLoadFaultTest, AFirstSceneThatCannotBeLaidOutStopsTheHostWithTheReason) {
  const auto definition = app(write("first.json", broken), write("second.json", sound));
  std::ostringstream trace;
  // Capturing has to start before the run: the reason goes to stderr and is not looked for in the
  // trace.
  testing::internal::CaptureStderr();
  EXPECT_EQ(host::runHeadless(definition, options, scenario("frame\n").lines(), trace), 2);
  const std::string stderrText = testing::internal::GetCapturedStderr();
  EXPECT_NE(stderrText.find("modcatalog: Scene 0 couldn't be loaded: " + scratch.path() + "/first.json: the scene: 'scene' is 1, "
                            "but the build gives this file the number 0"),
            std::string::npos)
      << stderrText;
}

}  // namespace
