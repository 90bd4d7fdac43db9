// A collection in play: O opens it through the file chooser in place of the shipped
// levels, the levels left out are listed once, previous, next and go-to move within
// it, the caption names the collection, the level and its author, progress is kept
// apart from the shipped set's, and Shift+O goes back to the shipped levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/level_file.h"
#include "game/lurd.h"
#include "shell/collection_part.h"
#include "tests/unit/practice_boards.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

constexpr char kCollection[] =
    "Title: Three Rooms\r\nAuthor: Ann\r\n\r\n"
    "; First room\r\n#####\r\n#@$.#\r\n#####\r\n\r\n"
    "; Crowded\r\n#####\r\n#@$.#\r\n#@  #\r\n#####\r\n\r\n"
    "; Long room\r\n#######\r\n#@ $ .#\r\n#######\r\nAuthor: Bo\r\n";

// Starts the main form on two shipped boards and points progress files at a folder that each test
// makes and removes.
class CollectionPlayTest : public testing::MainFormTest {
 protected:
  void SetUp() override {
    // The folder name carries the process id, and it is removed before use, so files left by an
    // earlier run cannot be counted here.
    progress_dir_ = std::filesystem::temp_directory_path() / ("qs_collection_progress_" + std::to_string(::getpid()));
    std::filesystem::remove_all(progress_dir_);
    services.progress_folder = progress_dir_.string();
    // Two shipped levels let the tests check that Shift+O lands back on level 1 and that next then
    // reaches level 2.
    StartWith({{"#######", "#@$ . #", "#######"}, {"#######", "#@ $. #", "#######"}});
  }
  void TearDown() override { std::filesystem::remove_all(progress_dir_); }
  // Writes in binary so CR LF and NUL bytes reach the file exactly as given.
  std::string Write(const char* name, const std::string& bytes) {
    const std::string path = (data_dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  void Key(int key, bool shift = false) {
    KeyPress press;
    press.virtual_key = key;
    press.shift.shift = shift;
    form->FormKeyDown(press);
  }
  // The chooser's answer must be queued before O is pressed, because the key handler asks the
  // chooser at once.
  void Open(const std::string& path) {
    services.chooser_answers = {path};
    Key('O');
  }
  // Null while the shipped levels are in play.
  const CollectionLevels* Collection() { return session->Collections().Collection(); }
  std::filesystem::path progress_dir_;
};

TEST_F(CollectionPlayTest, OOpensACollectionThatReplacesTheLevelsInPlay) {
  // Kept so the return to the shipped levels can be checked against it.
  const BoardMatrix shipped = state().Matrix;
  Open(Write("rooms.sok", kCollection));
  ASSERT_EQ(services.chooser_shown.size(), 1u);
  EXPECT_EQ(services.chooser_shown[0].first, shell::FileDialogKind::Open);
  ASSERT_NE(Collection(), nullptr);
  // Two, not three: "Crowded" is left out for its second worker.
  EXPECT_EQ(Collection()->Count(), 2);
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_NE(state().Matrix, shipped);
  EXPECT_EQ(form->Caption, "Three Rooms \xC2\xB7 First room (Ann)");
  EXPECT_EQ(form->labLevel.Caption, "1");
  // The list of left-out levels appears only once frames have run, and it must not repeat over ten
  // frames.
  Frames(10);
  ASSERT_EQ(services.long_texts.size(), 1u) << "the levels left out, listed once";
  // rfind with position 0 matches only at the start, so this checks the text's opening.
  EXPECT_EQ(services.long_texts[0].rfind("Three Rooms: 2 levels to play; 1 level left out:\n", 0), 0u)
      << services.long_texts[0];
  EXPECT_NE(services.long_texts[0].find("Line 10 \"Crowded\": has 2 workers"), std::string::npos)
      << services.long_texts[0];

  // Each step runs one action, then checks the level and caption it leads to. Next at the end and
  // go-to past the end both stay on level 2, and restart reloads the same level.
  struct Step {
    const char* what;
    std::function<void()> act;
    int level;
    const char* caption;
  } steps[] = {
      {"next", [&] { form->fbNextLevelClick(); }, 2, "Three Rooms \xC2\xB7 Long room (Bo)"},
      {"next at the end", [&] { form->fbNextLevelClick(); }, 2, "Three Rooms \xC2\xB7 Long room (Bo)"},
      {"previous", [&] { form->fbPrevLevelClick(); }, 1, "Three Rooms \xC2\xB7 First room (Ann)"},
      {"go to 2", [&] { form->LoadLevelFromGoto(2); }, 2, "Three Rooms \xC2\xB7 Long room (Bo)"},
      {"go to 3: past the end", [&] { form->LoadLevelFromGoto(3); }, 2, "Three Rooms \xC2\xB7 Long room (Bo)"},
      {"restart", [&] { form->labLevelClick(); }, 2, "Three Rooms \xC2\xB7 Long room (Bo)"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(state().CurrentLevel, s.level);
    EXPECT_EQ(form->Caption, s.caption);
    EXPECT_TRUE(state().BoardBuilt);
  }
  EXPECT_TRUE(services.errors.empty()) << services.errors.front();

  // Shift+O leaves the collection and returns to the shipped set.
  Key('O', true);
  EXPECT_EQ(Collection(), nullptr);
  EXPECT_EQ(state().CurrentLevel, 1) << "back at the shipped level played before";
  EXPECT_EQ(state().Matrix, shipped);
  EXPECT_EQ(form->Caption, "Quarrystep");
  form->fbNextLevelClick();
  EXPECT_EQ(state().CurrentLevel, 2);
}

// Moves to shipped level 2 first, so a failed open can be seen to keep level 2 and its board.
TEST_F(CollectionPlayTest, AFileThatCantBePlayedIsSaidAndChangesNothing) {
  form->fbNextLevelClick();
  const BoardMatrix before = state().Matrix;
  // The binary bytes are given a length of 11, so the leading NUL is written. The last file's only
  // board has two workers, so nothing in it can be played.
  const std::vector<std::string> bad = {
      Write("binary.xsb", std::string("\0\x01\x02\x03 binary", 11)),
      Write("empty.xsb", ""),
      data_dir.string(),
      Write("misfits.xsb", "#####\n#@$.#\n#@  #\n#####\n"),
  };
  for (const std::string& path : bad) {
    SCOPED_TRACE(path);
    // Cleared so each path must produce exactly one message of its own.
    services.long_texts.clear();
    Open(path);
    ASSERT_EQ(services.long_texts.size(), 1u);
    EXPECT_NE(services.long_texts[0].find("could not be opened"), std::string::npos);
    EXPECT_EQ(Collection(), nullptr);
    EXPECT_EQ(state().CurrentLevel, 2);
    EXPECT_EQ(state().Matrix, before);
  }
  // An empty answer is a cancelled chooser: nothing opens and nothing changes.
  services.chooser_answers = {std::nullopt};
  Key('O');
  EXPECT_EQ(Collection(), nullptr) << "cancelled";
  EXPECT_EQ(state().Matrix, before);
}

TEST_F(CollectionPlayTest, ProgressOfACollectionIsKeptApartFromTheShippedLevels) {
  Open(Write("rooms.sok", kCollection));
  // One push to the right puts the box of "First room" on its goal, which wins the level.
  PressAndSettle(ArrowForLurd('R'));
  Frames(2);
  ASSERT_TRUE(state().VictoryPending);
  const std::filesystem::path collections = progress_dir_ / "collections";
  ASSERT_TRUE(std::filesystem::is_directory(collections));
  int files = 0;
  // Besides the lock file, exactly one file should exist: a .progress file whose name begins with
  // the collection file's stem.
  for (const auto& entry : std::filesystem::directory_iterator(collections)) {
    if (entry.path().extension() == ".lock") continue;  // the lock two copies of the game share
    ++files;
    EXPECT_EQ(entry.path().extension(), ".progress");
    EXPECT_EQ(entry.path().filename().string().rfind("rooms-", 0), 0u) << entry.path();
  }
  EXPECT_EQ(files, 1);
  EXPECT_FALSE(std::filesystem::exists(progress_dir_ / "origin.progress")) << "the shipped set's progress is untouched";
  EXPECT_TRUE(session->ExtrasPart().Extras().RecordOfLevel(1) != nullptr);

  // Shift+O loads the shipped set's records, which hold nothing for level 1. Reopening the same
  // file reads the collection's record from disk again.
  Key('O', true);
  EXPECT_FALSE(session->ExtrasPart().Extras().RecordOfLevel(1) != nullptr) << "the shipped set's own progress";
  Open((data_dir / "rooms.sok").string());
  EXPECT_TRUE(session->ExtrasPart().Extras().RecordOfLevel(1) != nullptr) << "the collection's, read again";
}

TEST_F(CollectionPlayTest, TheLastLevelOfACollectionEndsTheCollection) {
  Open(Write("rooms.sok", kCollection));
  form->LoadLevelFromGoto(2);
  // In "Long room" the worker steps right once, then pushes twice, which puts the box on the goal
  // in 3 moves.
  for (char c : std::string("rRR")) PressAndSettle(ArrowForLurd(c));
  // Eighty ticks 100 ms apart move the test clock on 8 seconds, which gives the victory and the
  // end-of-collection messages time to appear.
  for (int i = 0; i < 80; ++i) {
    services.now_ms += 100;
    form->Tick();
  }
  ASSERT_GE(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[0], "Victory! Moves: 3");
  // Only level 2 was solved, so level 1 is named as still open.
  EXPECT_EQ(services.messages[1], "The last level is solved! Level 1 still waits.");
}

TEST_F(CollectionPlayTest, AnOpenThatTakesLongerThanAMomentShowsHowFarItHasCome) {
  std::string many;
  // 600 levels of five lines each make 3000 lines.
  for (int i = 0; i < 600; ++i) many += "; Room " + std::to_string(i) + "\n#######\n#@ $ .#\n#######\n\n";
  const std::string path = Write("many.xsb", many);
  // The clock does not move during this open, so no time seems to pass and no bar is shown.
  Open(path);  // on a fast machine
  ASSERT_NE(Collection(), nullptr);
  EXPECT_TRUE(services.progress.empty()) << "a quick open shows no bar";

  // Leaves the collection so the second open starts from the shipped set.
  session->Collections().PlayShippedLevels();
  services.tick_step = 5;  // each look at the clock finds 5 ms gone
  Open(path);
  ASSERT_NE(Collection(), nullptr);
  EXPECT_EQ(Collection()->Count(), 600);
  const auto& shown = services.progress;
  ASSERT_GE(shown.size(), 3u);
  // With 600 levels, more than 100 draws would mean the bar was redrawn for nearly every level.
  EXPECT_LT(shown.size(), 100u) << "the bar is drawn again only every few hundredths of a second";
  EXPECT_EQ(shown.front().first, "Opening many.xsb\u2026");
  // The last entry is left out of the loop because its negative value only removes the bar.
  for (size_t i = 1; i + 1 < shown.size(); ++i) {
    EXPECT_GE(shown[i].second, shown[i - 1].second) << "the bar never goes back";
    EXPECT_LE(shown[i].second, 1.0);
  }
  EXPECT_GT(shown[shown.size() - 2].second, 0.9) << "the bar ends nearly full";
  EXPECT_LT(shown.back().second, 0.0) << "the bar is taken away at the end";
}

TEST_F(CollectionPlayTest, EveryPracticeBoardIsBuiltToPlay) {
  const std::string path = testing::PracticeBoardsPath();
  if (path.empty()) GTEST_SKIP() << "practice_boards.xsb is not beside the repository";
  Open(path);
  ASSERT_NE(Collection(), nullptr);
  ASSERT_EQ(Collection()->Count(), 316);
  // Each level is loaded by go-to and must build a board with at least one box.
  for (int level = 1; level <= 316; ++level) {
    form->LoadLevelFromGoto(level);
    ASSERT_EQ(state().CurrentLevel, level);
    ASSERT_TRUE(state().BoardBuilt) << level;
    ASSERT_GE(state().BoxCount, 1) << level;
  }
  EXPECT_TRUE(services.errors.empty()) << services.errors.front();
  // No long text means no level was left out.
  EXPECT_TRUE(services.long_texts.empty());
}

}  // namespace
}  // namespace qs
