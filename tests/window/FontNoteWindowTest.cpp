// The window's note of fonts in its data folder: written at the window's end, the next window
// started from it, a noted face that fontconfig no longer chooses put right by the next note, and a
// note that is not one said in the debug log and replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Scenes.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FontNote.h"
#include "platform/window/FontNoteFile.h"
#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"
#include "support/FileContents.h"
#include "support/ScratchDirectory.h"

namespace {

class FontNoteWindowTest : public testing_support::AppTest {
 protected:
  FontNoteWindowTest() {
    options_.assetsDir = MODCATALOG_TEST_ASSETS;
    options_.dataDir = data_.path();
  }

  // A window from its start to its end, with a few frames drawn; whether it took faces from a note.
  bool openAndClose() {
    host::WindowHost window(app::definition(), options_);
    for (int frame = 0; frame < 3; ++frame) window.frame();
    return window.fonts().trustsNote();
  }

  render::FontNote noteOnDisk() const { return render::parseNote(testing_support::contentsOf(notePath())).note; }
  std::string notePath() const { return host::fontNotePath(options_); }

  testing_support::ScratchDirectory data_;
  host::Options options_;
};

TEST_F(FontNoteWindowTest, TheNoteIsInTheDataFoldersCacheOrTheAppsCacheHome) {
  EXPECT_EQ(notePath(), data_.path() + "/cache/fonts");
  host::Options withoutDataFolder;
  withoutDataFolder.appCacheHome = "/home/user/.cache/modcatalog";
  EXPECT_EQ(host::fontNotePath(withoutDataFolder), "/home/user/.cache/modcatalog/fonts");
  EXPECT_EQ(host::fontNotePath(host::Options{}), "");
}

TEST_F(FontNoteWindowTest, AWindowLeavesANoteOfItsFirstTextsFacesAndANotedFaceFontconfigNoLongerChoosesIsPutRight) {
  EXPECT_FALSE(openAndClose());
  const render::FontNote first = noteOnDisk();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(std::filesystem::status(notePath()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // Every letter noted in a face of another letter's, as a note from other fonts would be.
  render::FontNote stale = first;
  const render::FontFace other = render::FontLibrary().faceFor(U'ب', false);
  if (first.faces.contains(other)) GTEST_SKIP() << "one installed face draws both Latin and Arabic";
  stale.faces[other] = first.faces.begin()->second;
  const auto stamp = render::faceFileStamp(other.file);
  ASSERT_TRUE(stamp);
  stale.faces[other].bytes = stamp->first;
  stale.faces[other].modifiedNanoseconds = stamp->second;
  for (auto& [letter, face] : stale.letters) face = other;
  std::ofstream(notePath(), std::ios::trunc) << render::noteText(stale);
  ASSERT_EQ(noteOnDisk(), stale);

  EXPECT_TRUE(openAndClose());
  EXPECT_EQ(noteOnDisk(), first);
}

TEST_F(FontNoteWindowTest, ANoteThatIsNotOneIsSaidInTheLogAndReplaced) {
  std::filesystem::create_directories(data_.path() + "/cache");
  std::ofstream(notePath()) << "fonts of some other program\n";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(openAndClose());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("error: The note of fonts " + notePath() +
                     " is not one: it does not start with \"modcatalog fonts 1\"; the fonts are found afresh"),
            std::string::npos)
      << log;
  EXPECT_FALSE(noteOnDisk().empty());
}

}  // namespace
