// F5 in the window reads the scene files again: good files replace the running scene, a broken
// file leaves it running and says why in an error line, and a mended file is read at the next
// press. The window works on a copy of the shipped scenes, so that the test can change them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"
#include "support/FileContents.h"
#include "window/ReloadingWindow.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

class SceneReloadTest : public testing_support::ReloadingWindow {
 protected:
  SceneReloadTest() { open(MODCATALOG_TEST_ASSETS); }

  std::string nameShown() { return host_->runtime().currentScene()->find("homeName")->label()->text(); }
  fs::path mainFile() const { return scenes_.file("main.json"); }

};

TEST_F(SceneReloadTest, F5ReplacesTheSceneWithGoodFilesAndKeepsItWithABrokenOne) {
  const std::string shipped = testing_support::contentsOf(mainFile());
  const std::string name = R"("text": "Block Mods & Skins")";
  ASSERT_NE(shipped.find(name), std::string::npos);
  std::string renamed = shipped;
  renamed.replace(shipped.rfind(name), name.size(), R"("text": "Rebranded")");  // the home panel's

  write(mainFile(), renamed);
  pressF5();
  EXPECT_EQ(nameShown(), "Rebranded") << "good files replace the running scene";
  EXPECT_TRUE(errors_.empty()) << errors_.front();

  write(mainFile(), renamed.substr(0, renamed.size() / 2));
  pressF5();
  EXPECT_EQ(nameShown(), "Rebranded") << "a broken file leaves the running scene as it was";
  ASSERT_EQ(errors_.size(), 1U);
  EXPECT_NE(errors_[0].find("The scenes were not reloaded: "), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("main.json"), std::string::npos) << errors_[0];

  write(mainFile(), shipped);
  pressF5();
  EXPECT_EQ(nameShown(), "Block Mods & Skins") << "the mended file is read at the next press";
  EXPECT_EQ(errors_.size(), 1U);
}

// Ten thousand templates, each placing the next, fit in a scene file; at F5 they are refused at
// their bound like any broken file, and the window goes on with the scene it had.
TEST_F(SceneReloadTest, F5RefusesAChainOfTemplatesAndTheWindowGoesOn) {
  std::string chained = testing_support::contentsOf(mainFile());
  std::string links;
  for (int link = 0; link < 10'000; ++link) {
    links += "\"t" + std::to_string(link) + "\": {\"object\": {\"instance\": \"t" + std::to_string(link + 1) + "\"}}, ";
  }
  links += "\"t10000\": {\"object\": {\"name\": \"chainEnd\"}}, ";
  for (const auto& [after, inserted] : {std::pair<std::string, std::string>{R"("templates": {)", links},
                                        std::pair<std::string, std::string>{R"("objects": [)", R"({"instance": "t0"}, )"}}) {
    const auto at = chained.find(after);
    ASSERT_NE(at, std::string::npos) << after;
    chained.insert(at + after.size(), inserted);
  }
  write(mainFile(), chained);
  pressF5();
  EXPECT_EQ(nameShown(), "Block Mods & Skins");
  ASSERT_EQ(errors_.size(), 1U);
  EXPECT_NE(errors_[0].find("main.json"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("more than the 32 that may place one another"), std::string::npos) << errors_[0];
  host_->frame();
  EXPECT_EQ(nameShown(), "Block Mods & Skins");
}

}  // namespace
