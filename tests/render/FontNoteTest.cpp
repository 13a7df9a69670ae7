// The note of fonts: its text read back as written, faces whose files changed left out with their
// letters, texts that are not a note refused with a reason, a library made from a note drawing its
// letters in the noted faces and starting fontconfig only for the others, and fontconfig's check of
// a note correcting what no longer holds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/render/FontLibrary.h"
#include "platform/render/FontNote.h"
#include "platform/render/FontsAhead.h"
#include "support/ScratchDirectory.h"

namespace {

// The faces fontconfig chooses here for a Latin letter, regular and bold, and for an Arabic one.
struct InstalledFaces {
  render::FontFace regular;
  render::FontFace bold;
  render::FontFace arabic;
};

// Asks a library made without a note, so the answers are fontconfig's for this machine. The tests
// compare against these faces rather than fixed font names, which differ from one installation to
// another.
InstalledFaces installedFaces() {
  render::FontLibrary fonts;
  return {fonts.faceFor(U'A', false), fonts.faceFor(U'A', true), fonts.faceFor(U'ب', false)};
}

// The faces returned are not needed: the library remembers what it was asked, and note() hands
// that over. The note holds just the letters asked for, which the tests rely on when they add
// entries by hand or compare whole notes.
render::FontNote noteOf(const std::vector<std::pair<char32_t, bool>>& letters) {
  render::FontLibrary fonts;
  for (const auto& [codepoint, bold] : letters) fonts.faceFor(codepoint, bold);
  return fonts.note();
}

TEST(FontNoteTest, ANoteReadsBackAsItWasWritten) {
  const render::FontNote note = noteOf({{U'A', false}, {U'A', true}, {U'ب', false}, {U'\U0010FFFD', false}});
  const InstalledFaces faces = installedFaces();
  // An empty file name means that no font was found, and comparing faces would then prove nothing.
  ASSERT_FALSE(faces.regular.file.empty());
  EXPECT_EQ(note.letters.at({U'A', false}), faces.regular);
  EXPECT_EQ(note.letters.at({U'A', true}), faces.bold);
  // A letter no installed font has is noted as such, so that it is not looked for again.
  ASSERT_TRUE(note.letters.contains({U'\U0010FFFD', false}));
  EXPECT_TRUE(note.letters.at({U'\U0010FFFD', false}).file.empty());

  const render::NoteReading reading = render::parseNote(render::noteText(note));
  EXPECT_EQ(reading.fault, "");
  EXPECT_EQ(reading.note, note);
}

TEST(FontNoteTest, AFaceWhoseFileChangedIsLeftOutWithItsLetters) {
  namespace fs = std::filesystem;
  const InstalledFaces faces = installedFaces();
  // change is applied to the copy after its stamp is in the note and before the note is written
  // and read back; kept says whether the face and its letter are to survive that.
  struct Case {
    const char* reason;
    std::function<void(const std::string& file)> change;
    bool kept;
  };
  const Case cases[] = {
      {"an unchanged file", [](const std::string&) {}, true},
      {"a file grown", [](const std::string& file) { std::ofstream(file, std::ios::app) << "grown"; }, false},
      {"a file of the same size written later",
       [](const std::string& file) { fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1)); }, false},
      {"a file removed", [](const std::string& file) { fs::remove(file); }, false},
      {"a folder in the file's place",
       [](const std::string& file) {
         // The file has to go first, since create_directory makes no folder where a file already
         // stands.
         fs::remove(file);
         fs::create_directory(file);
       },
       false},
  };
  for (const auto& [reason, change, kept] : cases) {
    const testing_support::ScratchDirectory scratch;
    // The spaces in the name check that a path is read to the end of its line and not to the first
    // blank.
    const std::string copy = scratch.path() + "/copy of the face.ttf";
    fs::copy_file(faces.regular.file, copy);
    // Only the bold A is asked for, so faces.begin() below is its face, whose character set the
    // copy's entry borrows.
    render::FontNote note = noteOf({{U'A', true}});
    // The stamp is a pair, the file's size and the time it was last written; a difference in
    // either drops the face.
    const auto stamp = render::faceFileStamp(copy);
    ASSERT_TRUE(stamp) << reason;
    const render::FontFace copied{copy, faces.regular.index};
    note.faces[copied] = {note.faces.begin()->second.charset, stamp->first, stamp->second};
    // B hangs on the copy alone, so it must disappear with it, while the bold A, whose file is
    // untouched, stays in every case.
    note.letters[{U'B', false}] = copied;
    change(copy);
    const render::FontNote read = render::parseNote(render::noteText(note)).note;
    EXPECT_EQ(read.faces.contains(copied), kept) << reason;
    EXPECT_EQ(read.letters.contains({U'B', false}), kept) << reason;
    EXPECT_EQ(read.letters.at({U'A', true}), faces.bold) << reason;
  }
}

// The character set was learned from the file as it was: a file replaced since is not noted as if
// the set were its own.
TEST(FontNoteTest, AFaceChangedWhileTheLibraryRanIsNotNotedAsItIsNow) {
  const testing_support::ScratchDirectory scratch;
  const InstalledFaces faces = installedFaces();
  const std::string copy = scratch.path() + "/face.ttf";
  std::filesystem::copy_file(faces.regular.file, copy);
  const auto stamp = render::faceFileStamp(copy);
  ASSERT_TRUE(stamp);
  const render::FontFace copied{copy, faces.regular.index};
  render::FontNote note = noteOf({{U'A', false}});
  note.faces[copied] = {note.faces.at(faces.regular).charset, stamp->first, stamp->second};
  note.letters[{U'B', false}] = copied;

  // The library is made while the copy still matches its stamp, and the file grows only
  // afterwards. note() has to pass on the stamp it was given: a fresh one would match the grown
  // file, and B would be kept on reading back.
  const render::FontLibrary fonts(note);
  std::ofstream(copy, std::ios::app) << "a newer version";
  const render::FontNote next = render::parseNote(render::noteText(fonts.note())).note;
  EXPECT_FALSE(next.letters.contains({U'B', false}));
  EXPECT_TRUE(next.letters.contains({U'A', false}));
}

// A file written over with what is not a font, and its size and time put back as the note has them,
// passes the note's own check: opening it tells, its letters are found again, and the next note
// holds what was found.
TEST(FontNoteTest, ANotedFaceThatIsNotAFontIsSaidAndItsLettersFoundAgain) {
  namespace fs = std::filesystem;
  const testing_support::ScratchDirectory scratch;
  const InstalledFaces faces = installedFaces();
  const std::string copy = scratch.path() + "/face.ttf";
  fs::copy_file(faces.regular.file, copy);
  const auto stamp = render::faceFileStamp(copy);
  ASSERT_TRUE(stamp);
  const fs::file_time_type written = fs::last_write_time(copy);
  // stamp->first bytes of x keep the size the same. The temporary stream closes at the end of the
  // statement, so its last write comes before the time is put back; a later flush would move the
  // time again.
  std::ofstream(copy, std::ios::trunc | std::ios::binary) << std::string(stamp->first, 'x');
  fs::last_write_time(copy, written);
  // Without equal stamps the reading would drop the face, and the test would never reach the
  // opening of a damaged font.
  ASSERT_EQ(render::faceFileStamp(copy), stamp);
  const render::FontFace copied{copy, faces.regular.index};
  render::FontNote note = noteOf({{U'A', true}});
  note.faces[copied] = {note.faces.begin()->second.charset, stamp->first, stamp->second};
  note.letters[{U'A', false}] = copied;
  const render::FontNote read = render::parseNote(render::noteText(note)).note;
  ASSERT_TRUE(read.letters.contains({U'A', false})) << "the note's own check passes it";

  render::FontLibrary fonts(read);
  // No letter has been asked for yet, so the fault has to be known without a lookup. Taking the
  // faults also empties the list.
  const std::vector<std::string> faults = fonts.takeFaults();
  ASSERT_EQ(faults.size(), 1U);
  EXPECT_NE(faults[0].find("The font " + copy + " that the font note names cannot be opened as a font"), std::string::npos) << faults[0];
  EXPECT_TRUE(fonts.takeFaults().empty()) << "said once";
  EXPECT_EQ(fonts.faceFor(U'A', false), faces.regular);
  EXPECT_NE(fonts.open(fonts.faceFor(U'A', false), 20), nullptr);
  EXPECT_FALSE(fonts.note().faces.contains(copied));
  EXPECT_EQ(fonts.note().letters.at({U'A', false}), faces.regular);
}

TEST(FontNoteTest, ATextThatIsNotANoteIsRefusedWithItsReason) {
  const std::string heading = "modcatalog fonts 1\n";
  const std::string face = "face 10 20 0 /usr/share/fonts/a.ttf\ncharset :charset=20-7e\n";
  struct Case {
    const char* reason;
    std::string text;
    const char* fault;
  };
  // A letter line gives a hex code point, its style and the position of a noted face, so with one
  // face 0 is valid and 1 is refused. Code points end at 10FFFF, one below the 110000 tried here.
  // The ranges of a set must rise without overlapping: 30 20 is out of order, and 25 lies inside
  // 20-30.
  const Case cases[] = {
      {"an empty file", "", "it is empty"},
      {"another form's heading", "modcatalog fonts 2\n", "it does not start with \"modcatalog fonts 1\""},
      {"a last line cut off", heading + "letter 41 r -", "its last line is cut off"},
      {"a face without its character set", heading + "face 10 20 0 /a.ttf\n", "its last face has no character set"},
      {"a character set in another form", heading + "face 10 20 0 /a.ttf\ncharset 20-7e\n", "line 3 is not a note's"},
      {"a relative face file", heading + "face 10 20 0 a.ttf\ncharset :charset=20\n", "line 2 is not a note's"},
      {"a negative face index", heading + "face 10 20 -1 /a.ttf\ncharset :charset=20\n", "line 2 is not a note's"},
      {"a size that is not a number", heading + "face ten 20 0 /a.ttf\ncharset :charset=20\n", "line 2 is not a note's"},
      {"a letter of a face not noted", heading + face + "letter 41 r 1\n", "line 4 is not a note's"},
      {"a letter past the last code point", heading + face + "letter 110000 r 0\n", "line 4 is not a note's"},
      {"a letter neither regular nor bold", heading + face + "letter 41 i 0\n", "line 4 is not a note's"},
      {"a letter with more after its face", heading + face + "letter 41 r 0 1\n", "line 4 is not a note's"},
      {"a line of another kind", heading + face + "colour 41\n", "line 4 is not a note's"},
      {"a face larger than any font", heading + "face 300000000 20 0 /a.ttf\ncharset :charset=20\n", "line 2 is not a note's"},
      {"a character set out of order", heading + "face 10 20 0 /a.ttf\ncharset :charset=30 20\n", "line 3 is not a note's"},
      {"a character set's ranges over each other", heading + "face 10 20 0 /a.ttf\ncharset :charset=20-30 25\n",
       "line 3 is not a note's"},
      {"a range backwards", heading + "face 10 20 0 /a.ttf\ncharset :charset=30-20\n", "line 3 is not a note's"},
      {"a letter past Unicode in a set", heading + "face 10 20 0 /a.ttf\ncharset :charset=20 110000\n",
       "line 3 is not a note's"},
      {"a set that is not hex", heading + "face 10 20 0 /a.ttf\ncharset :charset=zz\n", "line 3 is not a note's"},
  };
  for (const auto& [reason, text, fault] : cases) {
    const render::NoteReading reading = render::parseNote(text);
    EXPECT_EQ(reading.fault, fault) << reason;
    // A refused text yields an empty note, not the lines read before the fault.
    EXPECT_TRUE(reading.note.empty()) << reason;
  }
}

TEST(FontNoteTest, ALibraryFromANoteDrawsItsLettersInTheNotedFacesAndFindsTheOthers) {
  const InstalledFaces faces = installedFaces();
  render::FontNote note = noteOf({{U'A', true}});
  // A note from another machine's fonts: the regular A in the bold face, with a character set of A alone.
  note.letters[{U'A', false}] = faces.bold;
  // Hex 41 is A. The shortened set shows where covers gets its answer: A is in it and B is not,
  // whatever the file itself holds.
  note.faces.at(faces.bold).charset = ":charset=41";

  render::FontLibrary fonts(note);
  EXPECT_TRUE(fonts.trustsNote());
  EXPECT_EQ(fonts.faceFor(U'A', false), faces.bold);
  EXPECT_TRUE(fonts.covers(faces.bold, U'A'));
  EXPECT_FALSE(fonts.covers(faces.bold, U'B'));
  // The note says nothing of this letter, so fontconfig is asked and must give the same face as
  // without a note.
  EXPECT_EQ(fonts.faceFor(U'ب', false), faces.arabic);
  EXPECT_TRUE(fonts.open(faces.bold, 20) != nullptr);

  EXPECT_FALSE(render::FontLibrary(render::FontNote{}).trustsNote());
}

TEST(FontNoteTest, FontconfigStartsOnlyForWhatTheNoteLacks) {
  const InstalledFaces faces = installedFaces();
  const render::FontNote note = noteOf({{U'A', false}, {U'A', true}});
  struct Case {
    const char* reason;
    std::function<void(render::FontLibrary&)> ask;
    bool started;
  };
  const Case cases[] = {
      {"a noted letter", [](render::FontLibrary& fonts) { fonts.faceFor(U'A', true); }, false},
      {"another letter of a noted face", [&](render::FontLibrary& fonts) { fonts.covers(faces.regular, U'z'); }, false},
      {"a noted face opened", [&](render::FontLibrary& fonts) { fonts.open(faces.bold, 30); }, false},
      {"a letter not noted", [](render::FontLibrary& fonts) { fonts.faceFor(U'ب', false); }, true},
      {"a face not noted", [&](render::FontLibrary& fonts) { fonts.covers(faces.arabic, U'ب'); }, true},
  };
  for (const auto& [reason, ask, started] : cases) {
    // A new library for each case, because fontconfig started by one question would still count as
    // started for the next.
    render::FontLibrary fonts(note);
    ask(fonts);
    EXPECT_EQ(fonts.fontconfigStarted(), started) << reason;
  }
  // An empty note has nothing to answer from: fontconfig is running before a question is asked.
  EXPECT_TRUE(render::FontLibrary(render::FontNote{}).fontconfigStarted());
}

TEST(FontNoteTest, FontconfigsCheckOfANoteCorrectsWhatNoLongerHolds) {
  const InstalledFaces faces = installedFaces();
  render::FontNote note = noteOf({{U'A', true}});
  // The regular A is noted in the bold face, which the check has to put right.
  note.letters[{U'A', false}] = faces.bold;

  render::FontLibrary fromNote(note);
  // Learned after the note was made, so the check, which gets the old note, is not told of this
  // letter.
  fromNote.faceFor(U'ب', false);
  const render::FontNote checked = render::checkNoteAhead(note).get()->note();
  // The two notes are joined: for the regular A the checked answer replaces the library's, and the
  // Arabic letter, found by the library alone, is kept.
  const render::FontNote updated = render::updatedNote(fromNote.note(), checked);
  EXPECT_EQ(updated.letters.at({U'A', false}), faces.regular);
  EXPECT_EQ(updated.letters.at({U'A', true}), faces.bold);
  EXPECT_EQ(updated.letters.at({U'ب', false}), faces.arabic);
  // Equality with a note made from scratch shows that nothing of the wrong choice is left over.
  EXPECT_EQ(updated, noteOf({{U'A', false}, {U'A', true}, {U'ب', false}}));
}

}  // namespace
