// User maps through the main window's handlers with a fake file chooser: saving,
// test play, continue, loading in both modes, the button states, bad files, and the
// two level-set tools.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "editor/level_set_tools.h"
#include "editor/user_maps.h"
#include "tests/unit/main_form_fixture.h"
#include "tests/support/read_all.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using testing::BoardFromRows;
using testing::LevelTextFromRows;
using testing::MainFormTest;

using testing::ReadAll;

// Three levels; level 1 is won by pushing down once (the arrow key "Down" is +X).
const std::vector<std::vector<std::string>> kLevels = {
    {"##########", "#@$.     #", "##########"},
    {"##########", "#  @$.   #", "##########"},
    {"##########", "#   @$.  #", "##########"},
};
// A map won by one push right.
const std::vector<std::string> kMap = {"##########", "# @$.    #", "##########"};

// Fixture that opens the window on the three levels above and writes editor.dat, the board the
// editor starts from: an empty strip whose worker, at row 2, column 5, the append test relies on.
// The append test also relies on the level set holding exactly these three levels, so the first
// board it appends becomes level 4.
class UserMapsTest : public MainFormTest {
 protected:
  void SetUp() override {
    StartWith(kLevels);
    Write("editor.dat", EncodeLevelLine(BoardFromRows({"##########", "#   @    #", "##########"}), LineEnd::CrLf));
    // The chooser's default folder for saving must exist. Several tests check that it is still
    // empty after a cancelled or failed save.
    fs::create_directories(data_dir / "Save");
  }
  // Each call replaces the whole file. Binary mode keeps bytes such as carriage returns and the
  // 0x1A mark exactly as given.
  void Write(const fs::path& name, const std::string& bytes) {
    std::ofstream(data_dir / name, std::ios::binary) << bytes;
  }
  // An absolute path string, in the form the window stores as the map's file name and quotes in
  // its error text.
  std::string Path(const fs::path& name) { return (data_dir / name).string(); }
  // A map file is one level line with no line end: 100 bytes, as the save test checks.
  void WriteMap(const fs::path& name, const std::vector<std::string>& rows) {
    Write(name, EncodeLevelLine(BoardFromRows(rows), LineEnd::None));
  }
  // Answers are queued and consumed in order by each file chooser the window opens. An empty
  // optional stands for the user cancelling.
  void Choose(const std::string& path) { services.chooser_answers.push_back(path); }
  void CancelChooser() { services.chooser_answers.push_back(std::nullopt); }
  // Save, Play, Continue, Load enabled?
  std::string Buttons() {
    std::string s;
    // Builds a four-digit string, one 0 or 1 per button in the order Save, Play, Continue, Load.
    // For example "0011" means only Continue and Load are enabled. It also checks that each
    // button's font matches its enabled state.
    for (auto* b : {&form->fbSaveMap, &form->fbPlayEdit, &form->fbContinue, &form->fbLoad}) {
      s += b->Enabled ? "1" : "0";
      EXPECT_EQ(b->Font(), b->Enabled ? &form->EnabledButtonFont : &form->DisabledButtonFont) << b->Name;
    }
    return s;
  }
  // The key must finish the board, or the test stops here. The fake clock then moves on 1001 ms,
  // which the tests treat as enough for Tick to act on the pending victory.
  void WinTheBoard(int key) {
    PressAndSettle(key);
    ASSERT_TRUE(state().VictoryPending);
    services.now_ms += 1001;
    form->Tick();
  }
};

// ".qst" is appended only when the chosen path holds ".qst" nowhere, in exactly that case. So
// "map.QST" gains a second suffix, while "my.qst.d/map" is kept as is because the folder name
// already matches. "map.qstx" is also kept as is.
TEST(MapFileName, TheQstRuleIsACaseSensitiveSearchOfTheWholePath) {
  struct Case { const char* chosen; const char* saved; };
  for (const Case& c : {Case{"/s/map", "/s/map.qst"}, Case{"/s/map.qst", "/s/map.qst"},
                        Case{"/s/map.QST", "/s/map.QST.qst"}, Case{"/s/my.qst.d/map", "/s/my.qst.d/map"},
                        Case{"/s/map.qstx", "/s/map.qstx"}}) {
    EXPECT_EQ(editor::MapFileNameFor(c.chosen), c.saved);
  }
}

// Traces the button table through each mode change. A load while editing sets the map's file name,
// so Play then works without a save and gives "0011". Next Level returns to the start-up state,
// and a load while playing again gives "0011".
TEST_F(UserMapsTest, ButtonsFollowTheirTable) {
  EXPECT_EQ(Buttons(), "0001");  // start-up
  form->fbEditMapClick();
  EXPECT_EQ(Buttons(), "1101");
  WriteMap("Save/a.qst", kMap);
  Choose(Path("Save/a.qst"));
  form->fbLoadClick();  // while editing
  EXPECT_EQ(Buttons(), "1101");
  form->fbPlayEditClick();
  EXPECT_EQ(Buttons(), "0011");
  form->fbContinueClick();
  EXPECT_EQ(Buttons(), "1101");
  form->fbNextLevelClick();
  EXPECT_EQ(Buttons(), "0001");
  Choose(Path("Save/a.qst"));
  form->fbLoadClick();  // while playing
  EXPECT_EQ(Buttons(), "0011");
}

// The worker's position lives in WorkerRow and WorkerCol, while its matrix cell holds the place
// beneath it. The saved file must mark the worker into that cell as a worker on a place.
TEST_F(UserMapsTest, SaveWritesOneHundredBytesThatLoadBackToTheBoard) {
  form->fbEditMapClick();
  state().Matrix(2, 7) = ccPlace;  // the worker stands on a place
  state().WorkerCol = 7;
  state().Matrix(2, 3) = ccBox;
  Choose(Path("Save/mine"));
  form->fbSaveMapClick();
  ASSERT_EQ(services.chooser_shown.size(), 1u);
  // One chooser was shown, of the save kind, and it opened in the Save folder.
  EXPECT_EQ(services.chooser_shown[0], std::make_pair(shell::FileDialogKind::Save, Path("Save")));
  EXPECT_EQ(form->Editor.MapFileName, Path("Save/mine.qst"));
  const std::string bytes = ReadAll(data_dir / "Save/mine.qst");
  ASSERT_EQ(bytes.size(), 100u);
  BoardMatrix back;
  ASSERT_TRUE(editor::ReadBoardFile(Path("Save/mine.qst"), back));
  EXPECT_EQ(back, WithWorkerMarked(state().Matrix, 2, 7));
  EXPECT_EQ(back(2, 7), ccWorkerOnPlace);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(Buttons(), "1101");  // saving changes no button

  // Saving over it again is not asked about.
  state().Matrix(2, 3) = ccFloor;
  // The chosen name already holds ".qst", so nothing more is appended and the same file is
  // overwritten.
  Choose(Path("Save/mine.qst"));
  form->fbSaveMapClick();
  ASSERT_TRUE(editor::ReadBoardFile(Path("Save/mine.qst"), back));
  EXPECT_EQ(back(2, 3), ccFloor);
}

// Both a cancelled save and a cancelled load must leave unchanged the file name, the board and the
// mode. They must also create no file and report no error.
TEST_F(UserMapsTest, CancellingADialogChangesNothing) {
  form->fbEditMapClick();
  form->Editor.MapFileName = "kept";
  const BoardMatrix before = state().Matrix;
  CancelChooser();
  form->fbSaveMapClick();
  CancelChooser();
  form->fbLoadClick();
  EXPECT_EQ(form->Editor.MapFileName, "kept");
  EXPECT_EQ(state().Matrix, before);
  EXPECT_EQ(state().GameMode, gmEditor);
  EXPECT_TRUE(fs::is_empty(data_dir / "Save"));
  EXPECT_TRUE(services.errors.empty());
}

// With no saved file name, Play only shows a message and the editor stays open.
TEST_F(UserMapsTest, PlayBeforeAnySaveAsksForASave) {
  form->fbEditMapClick();
  form->fbPlayEditClick();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "Save it First!");
  EXPECT_EQ(state().GameMode, gmEditor);
}

// Test play reads the saved file, not the board being edited. The wall added after the save is
// therefore not played, and after the win the editor reopens on the file's contents.
TEST_F(UserMapsTest, TestPlayUsesTheSavedFileAndAWinGoesBackToTheEditor) {
  form->fbEditMapClick();
  state().Matrix = BoardFromRows(kMap);
  state().WorkerRow = 2;
  state().WorkerCol = 3;
  // The window's matrix keeps the worker's own cell as floor and holds its position separately.
  // The expected board after the win has that same floor cell.
  state().Matrix(2, 3) = ccFloor;
  Choose(Path("Save/test"));
  form->fbSaveMapClick();
  state().Matrix(2, 8) = ccWall;  // edited after the save: not played, gone after Continue
  state().MoveCount = 9;
  form->fbPlayEditClick();
  EXPECT_EQ(state().GameMode, gmPlay);
  EXPECT_EQ(state().PlaySource, psEditor);
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_FALSE(form->sbWall.Visible);
  EXPECT_EQ(state().Matrix(2, 8), ccFloor);
  EXPECT_EQ(state().BoxCount, 1);

  // One push right solves kMap: the worker is at column 3, the box at 4 and the place at 5.
  WinTheBoard(vkDown);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "Victory! Moves: 1");
  EXPECT_EQ(state().GameMode, gmEditor);
  EXPECT_TRUE(form->sbWall.Visible);
  EXPECT_EQ(state().Matrix, [] {
    BoardMatrix m = BoardFromRows(kMap);
    m(2, 3) = ccFloor;
    return m;
  }());
  EXPECT_EQ(state().WorkerCol, 3);
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_EQ(form->labLevel.Caption, "1");
  EXPECT_EQ(Buttons(), "1101");
}

// A load while playing puts the level in hand one below the current level, here from 2 to 1, while
// the caption keeps "2". The win then advances to level 2, whose worker stands at column 4.
TEST_F(UserMapsTest, ALoadedMapIsPlayedAndWinningItGoesOnWithTheLevelInHand) {
  PressAndSettle(vkDown);  // level 1 is won by one push
  services.now_ms += 1001;
  form->Tick();  // level 2 follows
  ASSERT_EQ(state().CurrentLevel, 2);
  PressAndSettle(vkUp);  // a walk, counted
  const int moves = state().MoveCount;
  WriteMap("Save/m.qst", kMap);
  Choose(Path("Save/m.qst"));
  form->fbLoadClick();
  EXPECT_EQ(state().GameMode, gmPlay);
  EXPECT_EQ(state().PlaySource, psLevelSet);
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_EQ(form->labLevel.Caption, "2");
  EXPECT_GT(moves, 0);
  EXPECT_EQ(state().MoveCount, 0) << "a new board counts from 0";
  EXPECT_EQ(form->Editor.MapFileName, Path("Save/m.qst"));
  EXPECT_EQ(state().WorkerCol, 3);

  WinTheBoard(vkDown);
  EXPECT_EQ(state().CurrentLevel, 2);  // the level that was in hand
  EXPECT_EQ(form->labLevel.Caption, "2");
  EXPECT_EQ(state().WorkerCol, 4);
}

TEST_F(UserMapsTest, ALoadedMapShowsNoSolvedTagOfTheLevelBelowAndItsWinIsNoLevelsRecord) {
  const fs::path progress = data_dir / "xdg";
  services.progress_folder = progress.string();
  // The session is rebuilt so that the progress folder set above is used from start-up, and solved
  // levels are recorded.
  session->Shutdown();
  session.reset();
  StartInFolder(data_dir.string());
  shell::PlayExtrasPart& extras = session->ExtrasPart();
  PressAndSettle(vkDown);  // level 1 is won by one push and kept as solved
  services.now_ms += 1001;
  form->Tick();
  ASSERT_EQ(state().CurrentLevel, 2);
  ASSERT_TRUE(extras.Extras().RecordOfLevel(1) != nullptr);
  EXPECT_FALSE(extras.labSolved.Visible);

  WriteMap("Save/m.qst", kMap);
  Choose(Path("Save/m.qst"));
  form->fbLoadClick();  // the caption keeps "2", the level in hand becomes 1
  form->Tick();
  EXPECT_EQ(form->labLevel.Caption, "2");
  EXPECT_FALSE(extras.labSolved.Visible) << "level 1's tag on a board that is not level 1";

  // From level 1, which became the level in hand after the load, two presses of Next Level reach
  // level 3.
  form->fbNextLevelClick();
  form->fbNextLevelClick();
  ASSERT_EQ(state().CurrentLevel, 3);
  Choose(Path("Save/m.qst"));
  form->fbLoadClick();  // the level in hand becomes 2, which is not solved
  WinTheBoard(vkDown);
  EXPECT_EQ(state().CurrentLevel, 3) << "winning the map goes on to the next level";
  EXPECT_FALSE(extras.Extras().RecordOfLevel(2) != nullptr) << "the map's win is no record of level 2";
  form->fbPrevLevelClick();
  form->fbPrevLevelClick();
  form->Tick();
  ASSERT_EQ(state().CurrentLevel, 1);
  EXPECT_TRUE(extras.labSolved.Visible) << "level 1 itself shows its tag";
}

// A push moves both the move counter and the extras' push counter. Entering the editor and loading
// a map must each reset both to 0, including the shown push text.
TEST_F(UserMapsTest, TheEditorAndALoadedMapStartTheMoveAndPushCountersAtZero) {
  PressAndSettle(vkDown);  // a push on level 1: one move, one push
  ASSERT_EQ(state().MoveCount, 1);
  form->fbEditMapClick();
  form->Tick();
  EXPECT_EQ(state().MoveCount, 0) << "the editor's counter";
  EXPECT_EQ(session->ExtrasPart().Extras().Pushes(), 0);
  form->fbNextLevelClick();
  PressAndSettle(vkDown);
  ASSERT_EQ(session->ExtrasPart().Extras().Pushes(), 1);
  WriteMap("Save/m.qst", kMap);
  Choose(Path("Save/m.qst"));
  form->fbLoadClick();
  form->Tick();
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_EQ(session->ExtrasPart().Extras().Pushes(), 0);
  EXPECT_EQ(session->ExtrasPart().Extras().PushesText(), "PUSHES: 0");
}

// From level 1 the level in hand drops to 0, while the caption still shows "1". A second load
// stays at 0. Winning then advances to level 1, whose worker is at column 2.
TEST_F(UserMapsTest, LoadingOnLevelOneGoesToZeroAndWinningLoadsLevelOne) {
  WriteMap("Save/m.qst", kMap);
  Choose(Path("Save/m.qst"));
  form->fbLoadClick();
  EXPECT_EQ(state().CurrentLevel, 0);
  EXPECT_EQ(form->labLevel.Caption, "1");
  Choose(Path("Save/m.qst"));
  form->fbLoadClick();  // again: level 0 is as low as it goes
  EXPECT_EQ(state().CurrentLevel, 0);
  WinTheBoard(vkDown);
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_EQ(state().WorkerCol, 2);
}

// The map's box and place, at columns 4 and 5 of kMap, show that the editor opened on the loaded
// map.
TEST_F(UserMapsTest, ContinueOpensTheLoadedMapInTheEditor) {
  WriteMap("Save/m.qst", kMap);
  Choose(Path("Save/m.qst"));
  form->fbLoadClick();
  form->fbContinue.OnClick();
  EXPECT_EQ(state().GameMode, gmEditor);
  EXPECT_EQ(state().PlaySource, psLevelSet) << "continue leaves PlaySource alone";
  EXPECT_EQ(state().Matrix(2, 4), ccBox);
  EXPECT_EQ(state().Matrix(2, 5), ccPlace);
}

// Level 1's victory is still pending when the editor opens. After the clock passes, no victory
// message appears, and the mode and level do not change.
TEST_F(UserMapsTest, AVictoryPendingFromTheBoardLeftBehindDoesNotFireInTheEditor) {
  PressAndSettle(vkDown);  // level 1 won
  ASSERT_TRUE(state().VictoryPending);
  form->fbEditMapClick();
  services.now_ms += 1001;
  form->Tick();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(state().GameMode, gmEditor);
  EXPECT_EQ(state().CurrentLevel, 1);
}

TEST_F(UserMapsTest, AMissingFileIsSaidSo) {
  Choose(Path("Save/none.qst"));
  form->fbLoadClick();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "File not exists!");
  EXPECT_EQ(state().CurrentLevel, 1);
}

// Each bad file must give exactly one error that names both the reason and the path. The board,
// the box count, the mode and the empty file name must stay unchanged, and the file itself must
// not be rewritten.
TEST_F(UserMapsTest, BadMapsAreRefusedWithAMessageInBothModesAndChangeNothing) {
  fs::create_directories(data_dir / "Save/folder.qst");
  Write("Save/short.qst", EncodeLevelLine(BoardFromRows(kMap), LineEnd::None).substr(0, 60));
  Write("Save/junk.qst", std::string(100, '\x01') + std::string(30, '\xF0'));
  // Row 2 holds six boxes and row 3 holds five, 11 in all. The ten-box test below is the accepted
  // limit case.
  WriteMap("Save/boxes.qst", {"##########", "#@$$$$$$ #", "#$$$$$   #", "#.....   #", "#.....   #"});
  WriteMap("Save/noworker.qst", {"##########", "#  $.    #", "##########"});
  // A good board at the start of a file far larger than any level set.
  WriteMap("Save/huge.qst", kMap);
  // 2 × 1024 × 1024 bytes, which the error reports as 2.0 MB.
  fs::resize_file(data_dir / "Save/huge.qst", 2 * 1024 * 1024);
  struct Case { const char* file; const char* reason; };
  const Case cases[] = {{"Save/folder.qst", "folder"}, {"Save/short.qst", "60 characters"},
                        {"Save/junk.qst", "not a Quarrystep map"}, {"Save/boxes.qst", "11 boxes"},
                        {"Save/noworker.qst", "no worker"}, {"Save/huge.qst", "too large: 2.0 MB"}};
  // The first pass runs every case while playing, the second after entering the editor.
  for (bool editing : {false, true}) {
    if (editing) form->fbEditMapClick();
    for (const Case& c : cases) {
      const BoardMatrix board = state().Matrix;
      const int boxes = state().BoxCount;
      // A folder has no bytes to compare, so an empty string skips the unchanged-file check.
      const std::string before = fs::is_regular_file(data_dir / c.file) ? ReadAll(data_dir / c.file) : "";
      services.errors.clear();
      Choose(Path(c.file));
      form->fbLoadClick();
      ASSERT_EQ(services.errors.size(), 1u) << c.file;
      EXPECT_NE(services.errors[0].find(c.reason), std::string::npos) << services.errors[0];
      EXPECT_NE(services.errors[0].find(Path(c.file)), std::string::npos) << services.errors[0];
      EXPECT_EQ(state().Matrix, board) << c.file;
      EXPECT_EQ(state().BoxCount, boxes) << c.file;
      EXPECT_TRUE(state().BoardBuilt);
      EXPECT_EQ(state().GameMode, editing ? gmEditor : gmPlay);
      EXPECT_TRUE(form->Editor.MapFileName.empty());
      if (!before.empty()) {
        EXPECT_EQ(ReadAll(data_dir / c.file), before);
      }
    }
  }
  // The board in hand still plays: level 1 is won by one push.
  form->fbPrevLevelClick();
  form->labLevelClick();
  PressAndSettle(vkDown);
  EXPECT_TRUE(state().VictoryPending);
}

// Five boxes in each of two rows make ten. The map must load without error, and after Continue the
// editor must show all ten box cubes.
TEST_F(UserMapsTest, AMapWithTenBoxesIsPlayedAndEdited) {
  WriteMap("Save/ten.qst", {"##########", "#@$$$$$  #", "#$$$$$   #", "#.....   #", "#.....   #", "##########"});
  Choose(Path("Save/ten.qst"));
  form->fbLoadClick();
  ASSERT_TRUE(services.errors.empty()) << services.errors.front();
  EXPECT_EQ(state().BoxCount, 10);
  form->fbContinueClick();
  ASSERT_TRUE(services.errors.empty()) << services.errors.front();
  ASSERT_EQ(state().GameMode, gmEditor);
  for (int k = 1; k <= 10; ++k) EXPECT_TRUE(board().BoxCube(k)->Visible) << k;
}

// The saved file is overwritten with five bytes before Play. The failed read must report one error
// and keep the editor with its 100 walls in place.
TEST_F(UserMapsTest, AMapThatWentBadIsNotPlayedAndTheEditorStays) {
  form->fbEditMapClick();
  Choose(Path("Save/m"));
  form->fbSaveMapClick();
  Write("Save/m.qst", "short");
  form->fbPlayEditClick();
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_EQ(state().GameMode, gmEditor);
  EXPECT_EQ(state().WallCount, 100);
}

TEST_F(UserMapsTest, ASaveThatCannotBeWrittenSaysWhereAndWhyAndKeepsTheOldName) {
  form->fbEditMapClick();
  Write("NotAFolder", "x");
  // Neither a missing folder nor a plain file used as a folder can be written. Each error must
  // quote the full target with ".qst" appended, and the file name must stay empty.
  for (const std::string& target : {Path("Missing/m"), Path("NotAFolder/m")}) {
    services.errors.clear();
    Choose(target);
    form->fbSaveMapClick();
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_NE(services.errors[0].find(target + ".qst"), std::string::npos) << services.errors[0];
    EXPECT_TRUE(form->Editor.MapFileName.empty());
  }
  // The plain file in the way must be left untouched.
  EXPECT_EQ(ReadAll(data_dir / "NotAFolder"), "x");
  if (::geteuid() != 0) {  // permissions mean nothing to root
    // The Save folder becomes read-only, so creating the map there fails.
    fs::permissions(data_dir / "Save", fs::perms::owner_read | fs::perms::owner_exec);
    services.errors.clear();
    Choose(Path("Save/m"));
    form->fbSaveMapClick();
    EXPECT_EQ(services.errors.size(), 1u);
    // Full rights are restored so the emptiness check below can read the folder and later cleanup
    // can remove it.
    fs::permissions(data_dir / "Save", fs::perms::owner_all);
  }
  EXPECT_TRUE(fs::is_empty(data_dir / "Save"));
}

// Each click appends one line ending in a carriage return and line feed. Two clicks on a
// three-level set make level 4 the edited board with its worker marked in. The window stays in the
// editor.
TEST_F(UserMapsTest, AppendAddsTheEditedBoardAsTheLastLevel) {
  form->fbEditMapClick();
  state().Matrix(2, 3) = ccBox;
  const std::string before = ReadAll(data_dir / "origin.dat");
  // The expected line is built before the clicks, from the editor's board with the worker marked
  // at row 2, column 5.
  const std::string line = EncodeLevelLine(WithWorkerMarked(state().Matrix, 2, 5), LineEnd::CrLf);
  form->WispButton1Click();
  form->WispButton1Click();
  EXPECT_EQ(ReadAll(data_dir / "origin.dat"), before + line + line);
  EXPECT_EQ(state().GameMode, gmEditor);
  BoardMatrix fourth;
  ASSERT_TRUE(LoadMatrix(Path("origin.dat"), 4, fourth));
  EXPECT_EQ(fourth, WithWorkerMarked(state().Matrix, 2, 5));
}

// Covers every way the set's last line can end. Only a carriage return ends a line: a line feed
// alone does not, so a new line end is added after it. A 0x1A mark is where the reader stops, so
// the board goes before it and any bytes after the mark are kept. In each case, levels 2 and 3
// must read back as the old last level and the appended board.
TEST_F(UserMapsTest, AppendPutsTheBoardOnTheLineAfterTheLastLevel) {
  const std::string level = EncodeLevelLine(BoardFromRows(kMap), LineEnd::None);
  const std::string two = level + "\r\n" + level;
  // While playing, the appended board is the level in hand with the worker marked in at its
  // current position.
  const BoardMatrix board = WithWorkerMarked(state().Matrix, state().WorkerRow, state().WorkerCol);
  const std::string added = EncodeLevelLine(board, LineEnd::CrLf);
  const std::string mark(1, '\x1a');  // the reader stops at it
  struct Case { const char* what; std::string before, after; };
  const Case cases[] = {
      {"an unterminated last line is ended first", two, two + "\r\n" + added},
      {"a bare line feed does not end a line", two + "\n", two + "\n\r\n" + added},
      {"a bare carriage return does: no blank line", two + "\r", two + "\r" + added},
      {"the line goes before an end-of-file mark", two + "\r\n" + mark, two + "\r\n" + added + mark},
      {"an unterminated line before the mark, text after it kept", two + mark + "old",
       two + "\r\n" + added + mark + "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("origin.dat", c.before);
    form->WispButton1Click();
    EXPECT_EQ(ReadAll(data_dir / "origin.dat"), c.after);
    BoardMatrix second, third;
    ASSERT_TRUE(LoadMatrix(Path("origin.dat"), 2, second));
    ASSERT_TRUE(LoadMatrix(Path("origin.dat"), 3, third));
    EXPECT_EQ(second, BoardFromRows(kMap));
    EXPECT_EQ(third, board);
  }
  EXPECT_TRUE(services.errors.empty());
}

// The missing set must not be created, and the error must say the file was not found.
TEST_F(UserMapsTest, AppendToAMissingLevelSetShowsTheErrorAndCreatesNothing) {
  fs::remove(data_dir / "origin.dat");
  form->WispButton1Click();
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_NE(services.errors[0].find("File not found"), std::string::npos);
  EXPECT_FALSE(fs::exists(data_dir / "origin.dat"));
}

// 101 levels are written, and only the first 100 are rotated. Each is 100 cells plus a carriage
// return and line feed, which gives 100 × 102 bytes. Odd levels carry a wall at row 3, column 8,
// so neighbouring levels differ. The worker on a place at (2,2) lies on the diagonal and stays
// there.
TEST_F(UserMapsTest, RotateWritesTheFirstHundredLevelsTransposed) {
  std::vector<std::vector<std::string>> levels;
  for (int n = 0; n < 101; ++n) {
    levels.push_back({"##########", "#+$      #", "#  $.  " + std::string(1, n % 2 ? '#' : ' ') + " #"});
  }
  Write("origin.dat", LevelTextFromRows(levels));
  form->WispButton2Click();
  const std::string rotated = ReadAll(data_dir / "origin2.dat");
  ASSERT_EQ(rotated.size(), 100u * 102u);
  for (int n : {1, 2, 100}) {
    BoardMatrix got;
    ASSERT_TRUE(LoadMatrix(Path("origin2.dat"), n, got));
    const BoardMatrix want = BoardFromRows(levels[n - 1]);
    for (int i = 1; i <= 10; ++i) {
      for (int j = 1; j <= 10; ++j) ASSERT_EQ(got(i, j), want(j, i)) << n << " " << i << " " << j;
    }
    EXPECT_EQ(got(2, 2), ccWorkerOnPlace);
  }
  // After the rotate the window is playing at level 100. Its matrix holds level 100 of origin.dat
  // untransposed, with no tiles built yet.
  EXPECT_EQ(state().CurrentLevel, 100);
  EXPECT_EQ(form->labLevel.Caption, "100");
  EXPECT_EQ(state().GameMode, gmPlay);
  EXPECT_EQ(state().TileCount, 0);
  EXPECT_FALSE(state().BoardBuilt);
  EXPECT_EQ(state().Matrix, BoardFromRows(levels[99]));

  // Rotating the rotated set gives the first set back, line for line.
  ASSERT_TRUE(editor::TransposeLevelSet(Path("origin2.dat"), Path("again.dat")));
  EXPECT_EQ(ReadAll(data_dir / "again.dat"), LevelTextFromRows({levels.begin(), levels.begin() + 100}));
}

// From the editor, the rotate switches to play at level 100 and removes the editor's walls.
TEST_F(UserMapsTest, RotateFromTheEditorLeavesTheWindowInPlayMode) {
  form->fbEditMapClick();
  form->WispButton2Click();
  ASSERT_TRUE(services.errors.empty()) << services.errors.front();
  EXPECT_EQ(state().GameMode, gmPlay);
  EXPECT_EQ(state().CurrentLevel, 100);
  EXPECT_EQ(state().WallCount, 0);  // the editor's objects are gone
}

TEST_F(UserMapsTest, ARotateThatCannotReadALevelWritesNothing) {
  std::string lf_set = LevelTextFromRows(kLevels);
  // With the carriage returns removed, every line ends in a line feed alone.
  std::erase(lf_set, '\r');
  struct Case { const char* what; std::string set, reason; };
  const Case cases[] = {
      {"a short line", LevelTextFromRows(kLevels) + "short line\r\n", "10 characters"},
      // Read as the game reads it, this is level 1 a hundred times over.
      {"line feeds alone end the lines", lf_set, "Line 1 holds a line feed with no carriage return"},
  };
  // A failed read must report the reason and origin.dat's path. It must leave origin2.dat as "old"
  // and keep level 1 built on screen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services.errors.clear();
    Write("origin2.dat", "old");
    Write("origin.dat", c.set);
    form->WispButton2Click();
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_NE(services.errors[0].find(c.reason), std::string::npos) << services.errors[0];
    EXPECT_NE(services.errors[0].find(Path("origin.dat")), std::string::npos) << services.errors[0];
    EXPECT_EQ(ReadAll(data_dir / "origin2.dat"), "old");
    EXPECT_EQ(state().CurrentLevel, 1);
    EXPECT_EQ(form->labLevel.Caption, "1");
    EXPECT_TRUE(state().BoardBuilt);
  }
}

}  // namespace
}  // namespace qs
