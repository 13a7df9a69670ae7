// The desktop's pictures folder, read from `user-dirs.dirs` by the file's own rules: "$HOME/…" or an
// absolute path, the last line counting, anything else leaving HOME/Pictures; and none at all for a
// home that is not an absolute path or holds a control character, which would put the pictures
// wherever the app was started or in a folder beside the intended one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/DeviceGallery.h"
#include "support/ScratchDirectory.h"

namespace {

TEST(PicturesFolderTest, TheFolderIsTheOneTheUserDirsFileNamesWithinItsRules) {
  const testing_support::ScratchDirectory scratch;
  const std::string home = scratch.path() + "/home";
  const std::string config = home + "/.config";
  std::filesystem::create_directories(config);
  struct Case {
    const char* what;
    std::string file;  // none when empty
    std::string expected;
  };
  const Case cases[] = {
      {"no file", "", home + "/Pictures"},
      {"a folder under the home", "# written by the desktop\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home + "/Bilder"},
      {"the home itself", "XDG_PICTURES_DIR=\"$HOME/\"\n", home + "/Pictures"},
      {"an absolute folder", "XDG_PICTURES_DIR=\"/srv/pictures\"\n", "/srv/pictures"},
      {"the last line counts", "XDG_PICTURES_DIR=\"$HOME/One\"\nXDG_PICTURES_DIR=\"$HOME/Two\"\n", home + "/Two"},
      {"a relative folder", "XDG_PICTURES_DIR=\"Pictures/here\"\n", home + "/Pictures"},
      {"a climb out of the home", "XDG_PICTURES_DIR=\"$HOME/../elsewhere\"\n", home + "/Pictures"},
      {"a shell expansion", "XDG_PICTURES_DIR=\"$(touch x)\"\n", home + "/Pictures"},
      {"another folder only", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", home + "/Pictures"},
  };
  for (const Case& named : cases) {
    std::filesystem::remove(config + "/user-dirs.dirs");
    if (!named.file.empty()) std::ofstream(config + "/user-dirs.dirs") << named.file;
    EXPECT_EQ(platform::desktopPicturesFolder(home, ""), named.expected) << named.what;
    EXPECT_EQ(platform::desktopPicturesFolder(home + "/", "relative/config"), named.expected)
        << named.what << ", with a relative XDG_CONFIG_HOME, which does not count";
  }
}

TEST(PicturesFolderTest, AnXdgConfigHomeThatIsAbsoluteHoldsTheFile) {
  const testing_support::ScratchDirectory scratch;
  std::filesystem::create_directories(scratch.path() + "/elsewhere");
  std::ofstream(scratch.path() + "/elsewhere/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  EXPECT_EQ(platform::desktopPicturesFolder("/home/someone", scratch.path() + "/elsewhere"), "/home/someone/Fotos");
}

TEST(PicturesFolderTest, AHomeThatIsNotAnAbsolutePathHasNoPicturesFolder) {
  for (const char* home : {"", "relhome", "./home", "/home/some\none", "/home/tab\there"}) {
    EXPECT_EQ(platform::desktopPicturesFolder(home, ""), "") << home;
  }
}

}  // namespace
