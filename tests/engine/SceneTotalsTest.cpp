// What a scene makes its reader do in total, beyond what any one file or value may say: templates that
// place one another in a long chain, template files named many times or many of them, and texts
// copied at every placement. Each is refused with a clear line before the stack or memory runs out; and
// a key written twice, which would leave its last value in silence, is refused too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/EngineTest.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/ScriptRegistry.h"
#include "support/ScratchDirectory.h"

namespace {

class SceneTotalsTest : public testing_support::EngineTest {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (std::filesystem::path(scratch.path()) / name).string();
    std::ofstream(path) << text;
    return path;
  }
  std::optional<std::string> faultOf(const std::string& text) {
    runtime.addScene(4, engine::sceneFileLayout(write("modcatalog-totals-test.json", text), registry));
    return runtime.checkLayout(4);
  }

  testing_support::ScratchDirectory scratch;
  engine::ScriptRegistry registry;
};

// Templates t0 … tN, each of which only places the next; the last is an object.
std::string chainOfTemplates(int links) {
  std::string templates;
  for (int link = 0; link < links; ++link) {
    templates += "\"t" + std::to_string(link) + "\": {\"object\": {\"instance\": \"t" + std::to_string(link + 1) + "\"}}, ";
  }
  templates += "\"t" + std::to_string(links) + "\": {\"object\": {\"name\": \"end\"}}";
  return R"({"scene": 4, "templates": {)" + templates + R"(}, "objects": [{"instance": "t0"}]})";
}

// A scene whose templates section names `files` under `names` names each, in turn.
std::string namingFiles(const std::vector<std::string>& files, int names) {
  std::string section;
  for (int name = 0; name < names; ++name) {
    if (!section.empty()) section += ", ";
    section += "\"n" + std::to_string(name) + "\": \"" + files[static_cast<std::size_t>(name) % files.size()] + "\"";
  }
  return R"({"scene": 4, "templates": {)" + section + R"(}, "objects": [{"name": "only"}]})";
}

// A template file of about `bytes`, its object carrying them in a key no placement reaches.
std::string largeTemplate(std::size_t bytes) {
  return R"({"object": {"name": "big", "label": {"text": ")" + std::string(bytes, 'x') + R"("}}})";
}

TEST_F(SceneTotalsTest, AChainOfTemplatesIsRefusedPastItsBoundNotByTheStack) {
  EXPECT_FALSE(faultOf(chainOfTemplates(31)).has_value());
  const auto past = faultOf(chainOfTemplates(33));
  ASSERT_TRUE(past.has_value());
  EXPECT_NE(past->find("modcatalog-totals-test.json: "), std::string::npos) << *past;
  EXPECT_NE(past->find("the template 't32' is placed inside 32 templates, more than the 32 that may place one another"),
            std::string::npos)
      << *past;
  // Ten thousand links fit in a scene file; without the bound they end the program.
  const auto long_chain = faultOf(chainOfTemplates(10'000));
  ASSERT_TRUE(long_chain.has_value());
  EXPECT_NE(long_chain->find("more than the 32 that may place one another"), std::string::npos) << *long_chain;
}

TEST_F(SceneTotalsTest, ATemplateFileIsReadOnceHoweverManyNamesAndSpellingsItHas) {
  write("big.json", largeTemplate(3 * 1024 * 1024 / 2));
  // Three names of one 1.5 MiB file are 4.5 MiB if each is read, more than the scene may read.
  EXPECT_EQ(faultOf(namingFiles({"big.json", "./big.json", "././big.json"}, 300)), std::nullopt);
}

TEST_F(SceneTotalsTest, TheTemplateFilesOfOneSceneAreBoundedInTotal) {
  for (const char* name : {"a.json", "b.json", "c.json"}) write(name, largeTemplate(3 * 1024 * 1024 / 2));
  const auto fault = faultOf(namingFiles({"a.json", "b.json", "c.json"}, 3));
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find("template 'n2' in 'c.json': the scene's template files have more than 4194304 bytes in all"),
            std::string::npos)
      << *fault;
}

TEST_F(SceneTotalsTest, ATextWithoutParametersCountsAtEveryPlacement) {
  const std::string text(100'000, 'x');
  const std::string scene = R"({"scene": 4, "templates": {"t": {"parameters": {"n": null}, "object": {"name": "o${n}", )"
                            R"("label": {"text": ")" + text + R"("}}}}, "objects": [)"
                            R"({"instance": "t", "with": {"n": 1}}, {"instance": "t", "with": {"n": 2}}, )"
                            R"({"instance": "t", "with": {"n": 3}}]})";
  const auto fault = faultOf(scene);
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find("the scene's templates make more than 262144 values and text bytes in all"), std::string::npos) << *fault;
}

TEST_F(SceneTotalsTest, ALoopOfLinksIsSaidToBeOneNotAPlaceOutsideTheFolder) {
  std::filesystem::create_symlink("loop-b.json", scratch.path() + "/loop-a.json");
  std::filesystem::create_symlink("loop-a.json", scratch.path() + "/loop-b.json");
  const std::string tooLong(5000, 'a');
  const struct {
    const char* name;
    std::string file;
  } cases[] = {{"a loop of links", "loop-a.json"}, {"a path longer than the system takes", tooLong + ".json"}};
  for (const auto& [name, file] : cases) {
    const auto fault = faultOf(namingFiles({file}, 1));
    ASSERT_TRUE(fault.has_value()) << name;
    EXPECT_NE(fault->find("cannot be found: "), std::string::npos) << name << ": " << *fault;
    EXPECT_EQ(fault->find("outside the scene's folder"), std::string::npos) << name << ": " << *fault;
  }
}

TEST_F(SceneTotalsTest, AKeyWrittenTwiceInOneObjectIsRefusedNotTakenLastWins) {
  const struct {
    const char* name;
    std::string text;
    const char* key;
  } cases[] = {
      {"in an object", R"({"scene": 4, "objects": [{"name": "a", "size": [1, 1], "size": [2, 2]}]})", "size"},
      {"at the top", R"({"scene": 4, "objects": [], "scene": 4})", "scene"},
      {"in a template file", R"({"scene": 4, "templates": {"t": "twice.json"}, "objects": [{"instance": "t"}]})", "name"},
  };
  write("twice.json", R"({"object": {"name": "x", "name": "y"}})");
  for (const auto& [name, text, key] : cases) {
    const auto fault = faultOf(text);
    ASSERT_TRUE(fault.has_value()) << name;
    EXPECT_NE(fault->find("the key '" + std::string(key) + "' is written twice in one object"), std::string::npos)
        << name << ": " << *fault;
  }
  // The same key in two objects is no fault.
  EXPECT_EQ(faultOf(R"({"scene": 4, "objects": [{"name": "a", "size": [1, 1]}, {"name": "b", "size": [1, 1]}]})"), std::nullopt);
}

}  // namespace
