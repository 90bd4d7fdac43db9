// Watching solutions in the main window: the best kept with a level's record plays to
// a solved board and records nothing, Space pauses and the arrows step back and forth,
// Escape puts the player back, the player's own keys wait meanwhile; giving up plays the
// solver's solution after a yes, and a board it can't solve is said; P in the level
// grid watches the chosen level.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "game/lurd.h"
#include "game/progress_store.h"
#include "game/resume_file.h"
#include "shell/collection_part.h"
#include "shell/level_grid_form.h"
#include "shell/question_form.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using testing::BoardFromRows;
using Stage = shell::ReplayPart::Stage;

// The worker stands at (2,2) in the 1-based rows and columns of the game state, the box at (2,3)
// and the place at (2,5), so two pushes right solve it.
const std::vector<std::string> kOne = {"#######", "#@$ . #", "#     #", "#######"};
const std::vector<std::string> kTwo = {"#######", "#@ $ .#", "#  $ .#", "#     #", "#######"};
// The box stands in a corner: no solution.
const std::vector<std::string> kDead = {"#####", "#@ $#", "#.  #", "#####"};
// Ten moves, of which the four capitals are pushes, matching the 10 and 4 recorded for kTwo below.
const char kTwoSolution[] = "rRRddlluRR";

class ReplayTest : public testing::MainFormTest {
 protected:
  void TearDown() override { fs::remove_all(progress_dir); }
  // Records kept before the game starts, then the game on `levels`.
  void StartWithRecords(const std::vector<std::vector<std::string>>& levels, Progress progress) {
    // The folder name carries the process id and test name, and is emptied first, so no earlier
    // run's progress file is read.
    progress_dir = fs::temp_directory_path() / ("qs_replay_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(progress_dir);
    fs::create_directories(progress_dir);
    // The folder is set before StartWith so the game reads the records written here at start.
    services.progress_folder = progress_dir.string();
    // With no records no file is written, so the game starts with no progress file at all.
    if (!progress.boards.empty()) {
      ASSERT_TRUE(SaveProgress(ProgressFile(), progress));
    }
    StartWith(levels);
  }
  std::string ProgressFile() const { return (progress_dir / "origin.progress").string(); }
  std::string FileText() const {
    std::ifstream in(ProgressFile(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  shell::ReplayPart& Replay() { return session->Replay(); }
  void Press(int key, bool ctrl = false, bool shift = false) {
    KeyPress press;
    press.virtual_key = key;
    press.shift.ctrl = ctrl;
    press.shift.shift = shift;
    form->FormKeyDown(press);
  }
  void Play(const std::string& lurd) {
    for (char c : lurd) PressAndSettle(ArrowForLurd(c));
  }
  bool Busy() { return state().Walking || state().BoxMoving; }
  // Frames while the solution plays.
  void SettleReplay() {
    // The 5000-tick bound makes a replay that never ends fail the test instead of hanging it; the
    // three extra frames let the last step settle.
    for (int i = 0; i < 5000 && (Replay().Now() == Stage::Playing || Busy()); ++i) form->Tick();
    Frames(3);
  }
  // Where the worker and the boxes stand: on the board in hand, and after the first
  // `count` moves of `lurd` from the start `rows`, worked out here on the rows.
  using Place = std::pair<std::pair<int, int>, std::set<std::pair<int, int>>>;
  Place Here() {
    std::set<std::pair<int, int>> boxes;
    for (int i = 1; i <= state().BoxCount; ++i) boxes.insert({state().Boxes[i].Row, state().Boxes[i].Col});
    return {{state().WorkerRow, state().WorkerCol}, boxes};
  }
  // Cells are 1-based to match the state, so '@' at rows[1][1] of kTwo is (2,2). Case is ignored:
  // a step onto a box moves it one further whatever the letter, and walls are not checked. For
  // kTwo, "r" takes the worker to (2,3), then "R" onto the box at (2,4) sends it to (2,5).
  static Place After(const std::vector<std::string>& rows, const std::string& lurd, size_t count) {
    Place p;
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const std::pair<int, int> cell{static_cast<int>(r) + 1, static_cast<int>(c) + 1};
        if (rows[r][c] == '@') p.first = cell;
        if (rows[r][c] == '$') p.second.insert(cell);
      }
    }
    for (size_t i = 0; i < count; ++i) {
      const char m = static_cast<char>(std::tolower(static_cast<unsigned char>(lurd[i])));
      const int dr = m == 'u' ? -1 : m == 'd' ? 1 : 0;
      const int dc = m == 'l' ? -1 : m == 'r' ? 1 : 0;
      p.first = {p.first.first + dr, p.first.second + dc};
      if (p.second.erase(p.first) == 1) p.second.insert({p.first.first + dr, p.first.second + dc});
    }
    return p;
  }
  void WaitForSolver() {
    // Ticks with a 1 ms sleep let the solver work meanwhile; 20000 rounds bound the wait to
    // roughly twenty seconds.
    for (int i = 0; i < 20000 && Replay().Now() == Stage::Thinking; ++i) {
      form->Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // The board counts as solved when no cell of the matrix is still ccPlace.
  bool Solved() {
    for (int k = 1; k <= kCellCount; ++k) {
      if (state().Matrix.Cell(k) == ccPlace) return false;
    }
    return true;
  }
  void AnswerQuestions(bool yes) {
    // Only question dialogs are answered; any other dialog is left to the default handling of
    // services.answer's caller.
    services.answer = [yes](shell::TDialog& dialog) {
      if (auto* ask = dynamic_cast<shell::TFormAsk*>(&dialog)) yes ? ask->fbYesClick() : ask->fbNoClick();
    };
  }
  static Progress Record(const std::vector<std::string>& rows, int level, int moves, int pushes,
                         const std::string& lurd) {
    Progress p;
    // The key comes from the rows themselves, so the game finds the record for the same board
    // whatever its level number.
    RecordWin(p, BoardKey(BoardFromRows(rows)), level, moves, pushes, "2026-12-01", lurd);
    return p;
  }
  fs::path progress_dir;
};

TEST_F(ReplayTest, AKeptBestReplaysToASolvedBoardRecordsNothingAndEscapePutsThePlayerBack) {
  StartWithRecords({kOne, kTwo}, {});
  form->fbNextLevelClick();
  Play(kTwoSolution);  // the player's win keeps its solution
  const LevelRecord* record = session->ExtrasPart().Extras().PlayerProgress().FindBoard(BoardFromRows(kTwo));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->moves_lurd, kTwoSolution);
  const LevelRecord kept = *record;
  const std::string file = FileText();
  ASSERT_NE(file.find(kTwoSolution), std::string::npos) << file;

  // Restarting the level and playing "rd" from (2,2) leaves the worker at (3,3) after two moves,
  // where Escape must bring it back below.
  form->labLevelClick();
  Play("rd");  // where the player stands when they ask
  services.messages.clear();
  Press('P');
  EXPECT_EQ(Replay().Now(), Stage::Playing);
  EXPECT_EQ(state().MoveCount, 0) << "from the level's start";
  SettleReplay();
  EXPECT_TRUE(Solved());
  // Played counts every move of the kept solution, ten for kTwoSolution.
  EXPECT_EQ(Replay().Played(), 10u);
  EXPECT_EQ(Replay().Line(), "REPLAY 10/10 END");
  // A minute on the clock is far past any victory delay, so an empty message list shows the
  // replay's win was not treated as the player's.
  services.now_ms += 60000;  // long past a victory's delay
  Frames(5);
  EXPECT_TRUE(services.messages.empty()) << services.messages.front();
  EXPECT_EQ(state().CurrentLevel, 2) << "no victory carries on to the next level";

  session->ExtrasPart().Extras().ClickCell(2, 2);  // a click's walk waits too
  Frames(30);
  // The player's keys wait while a solution is shown.
  for (auto [key, ctrl, shift] : std::vector<std::tuple<int, bool, bool>>{
           {vkUp, false, false}, {vkReturn, false, false}, {'R', false, false}, {'Z', true, false},
           {'H', false, false}, {'P', false, true}, {'V', true, false}}) {
    Press(key, ctrl, shift);
    Frames(30);
  }
  EXPECT_TRUE(Solved());
  EXPECT_EQ(state().MoveCount, 10);
  EXPECT_EQ(Replay().Now(), Stage::Paused);
  EXPECT_TRUE(services.modal_captions.empty()) << services.modal_captions.front();

  Press(vkEscape);
  EXPECT_EQ(Replay().Now(), Stage::Off);
  EXPECT_EQ(Replay().Line(), "");
  // Escape restores the player's own board, the two moves of "rd", before the replay began.
  EXPECT_EQ(state().MoveCount, 2);
  EXPECT_EQ(state().WorkerRow, 3);
  EXPECT_EQ(state().WorkerCol, 3);
  PressAndSettle(vkBack);
  EXPECT_EQ(state().MoveCount, 1) << "the player's own steps can be taken back again";
  EXPECT_EQ(*session->ExtrasPart().Extras().PlayerProgress().FindBoard(BoardFromRows(kTwo)), kept);
  EXPECT_EQ(FileText(), file) << "a replay records nothing";
  // With no replay shown, Escape and Space must not touch the player's board.
  Press(vkEscape);
  Press(vkSpace);
  Frames(3);
  EXPECT_EQ(state().MoveCount, 1) << "Escape and Space do nothing without a solution shown";
}

TEST_F(ReplayTest, SteppingBackAndForthWhilePausedEndsWhereItShould) {
  StartWithRecords({kTwo}, Record(kTwo, 1, 10, 4, kTwoSolution));
  // Turned half round with arrows that follow the view: Left and Right still step back
  // and forth, as they are pressed.
  scene().GLCamera1->MoveAroundTarget(0, 180);
  session->View().SetArrowsFollowView(true);
  Press('P');
  // Play until four moves are shown, then Space pauses there.
  for (int i = 0; i < 5000 && Replay().Played() < 4; ++i) form->Tick();
  Press(vkSpace);
  SettleReplay();
  EXPECT_EQ(Replay().Now(), Stage::Paused);
  EXPECT_EQ(Replay().Line(), "REPLAY 4/10 PAUSED");
  struct Step {
    int key;
    size_t played;
  } steps[] = {
      {vkLeft, 3}, {vkLeft, 2}, {vkLeft, 1}, {vkLeft, 0}, {vkLeft, 0},  // not before the start
      {vkRight, 1}, {vkRight, 2}, {vkRight, 3}, {vkLeft, 2}, {vkRight, 3}, {vkRight, 4}, {vkRight, 5},
      {vkSpace, 10},  // goes on to the end
      {vkLeft, 9}, {vkLeft, 8}, {vkRight, 9}, {vkRight, 10}, {vkRight, 10},  // not past the end
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.key) + " to " + std::to_string(s.played));
    Press(s.key);
    SettleReplay();
    ASSERT_EQ(Replay().Played(), s.played);
    EXPECT_EQ(state().MoveCount, static_cast<int>(s.played));
    // Here is compared with After, worked out from the rows independently of the game, so each
    // step back must put the boxes back too.
    EXPECT_EQ(Here(), After(kTwo, kTwoSolution, s.played));
  }
  EXPECT_TRUE(Solved());
  Press(vkSpace);
  EXPECT_EQ(Replay().Now(), Stage::Paused) << "at the end it stays";
  // While it plays, the arrows don't step.
  Press(vkLeft);
  Press(vkSpace);
  ASSERT_EQ(Replay().Now(), Stage::Playing);
  Press(vkLeft);
  SettleReplay();
  EXPECT_EQ(Replay().Played(), 10u) << "Left while playing does nothing";
  Press(vkEscape);
  // The replay began from the level's start with the player at no moves, so Escape brings back
  // zero moves.
  EXPECT_EQ(state().MoveCount, 0) << "back at the start, where the player was";
}

TEST_F(ReplayTest, WatchingSaysWhyWhenThereIsNothingToWatch) {
  const std::vector<std::string> three = {"#######", "# @$. #", "#######"};
  // Level 2's record has no solution kept, and "lRr" has the three moves and one push of level 3's
  // record but does not solve that board, so each level gives its own reason.
  Progress p = Record(kTwo, 2, 10, 4, "");
  RecordWin(p, BoardKey(BoardFromRows(three)), 3, 3, 1, "2026-12-01", "lRr");  // fits its record, not its board
  StartWithRecords({kOne, kTwo, three}, p);
  const char* says[] = {"not solved yet", "solve it again", "does not solve it"};
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    form->LoadLevelFromGoto(level);
    services.messages.clear();
    Press('P');
    Frames(3);
    EXPECT_EQ(Replay().Now(), Stage::Off);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].find(says[level - 1]), std::string::npos) << services.messages[0];
    EXPECT_EQ(state().CurrentLevel, level);
  }
}

TEST_F(ReplayTest, GivingUpAsksThenPlaysTheSolversSolutionWithoutARecord) {
  StartWithRecords({kOne, kDead}, Record(kOne, 1, 4, 2, "duRR"));
  const std::string file = FileText();
  AnswerQuestions(false);
  // Shift+P gives up and asks first; a no leaves the replay off.
  Press('P', false, true);
  EXPECT_EQ(services.modal_captions, std::vector<std::string>{"Question"});
  EXPECT_EQ(Replay().Now(), Stage::Off) << "no: nothing is spoiled";

  AnswerQuestions(true);
  Press('P', false, true);
  EXPECT_EQ(Replay().Now(), Stage::Thinking);
  EXPECT_EQ(Replay().Line(), "SOLVER THINKING...");
  WaitForSolver();
  ASSERT_EQ(Replay().Now(), Stage::Playing);
  SettleReplay();
  EXPECT_TRUE(Solved());
  // The solver's answer for kOne is two pushes right, fewer than the kept four, yet the record and
  // file stay unchanged.
  EXPECT_EQ(Replay().Line(), "SOLVER 2/2 END");
  services.now_ms += 60000;
  Frames(5);
  EXPECT_EQ(services.messages, std::vector<std::string>{});
  EXPECT_EQ(session->ExtrasPart().Extras().PlayerProgress().FindBoard(BoardFromRows(kOne))->best_moves, 4)
      << "the solver's two moves are no record of the player's";
  EXPECT_EQ(FileText(), file);
  Press(vkEscape);
  EXPECT_EQ(state().MoveCount, 0);

  // The second level's box sits in a corner, so the solver finds nothing and the player's board is
  // left at its start.
  form->fbNextLevelClick();
  Press('P', false, true);
  WaitForSolver();
  EXPECT_EQ(Replay().Now(), Stage::Off);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].find("no solution"), std::string::npos) << services.messages[0];
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_EQ(state().CurrentLevel, 2);
}

TEST_F(ReplayTest, PInTheLevelGridWatchesTheChosenLevel) {
  StartWithRecords({kOne, kTwo}, Record(kTwo, 2, 10, 4, kTwoSolution));
  std::vector<std::string> infos;
  // The handler runs inside the level grid: P on level 1, which has no record, must keep the grid
  // open, then index 1, the second level, is chosen and P closes it to watch.
  services.answer = [&](shell::TDialog& dialog) {
    auto* grid = dynamic_cast<shell::TFormLevels*>(&dialog);
    ASSERT_NE(grid, nullptr);
    infos.push_back(grid->labInfo.Caption);
    KeyPress p;
    p.virtual_key = 'P';
    grid->FormKeyDown(p);  // level 1 has nothing to watch: the grid stays
    EXPECT_FALSE(grid->Chosen().has_value());
    grid->Grid.SetItemIndex(1);
    infos.push_back(grid->labInfo.Caption);
    grid->FormKeyDown(p);
  };
  Press('L');
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[1], "Level 2: solved in 10 moves, 4 pushes. P: watch");
  EXPECT_EQ(infos[0].find("P: watch"), std::string::npos);
  EXPECT_EQ(state().CurrentLevel, 2);
  EXPECT_EQ(Replay().Now(), Stage::Playing);
  SettleReplay();
  EXPECT_TRUE(Solved());
}

TEST_F(ReplayTest, ClosingTheGameWhileASolutionPlaysKeepsWhereThePlayerStood) {
  StartWithRecords({kTwo}, Record(kTwo, 1, 10, 4, kTwoSolution));
  // ResumeLastSession makes Shutdown write a resume file; it must hold the player's own keys from
  // before P, not the replay's moves.
  std::ofstream(data_dir / "qst.ini") << "[More]\nResumeLastSession=1\n";
  form->FormActivate();
  Play("rd");
  const std::vector<int> keys = session->ExtrasPart().Extras().History().DoneKeys();
  Press('P');
  for (int i = 0; i < 5000 && Replay().Played() < 6; ++i) form->Tick();
  session->Shutdown();
  const std::optional<ResumePoint> written = ReadResume((progress_dir / "origin.resume").string());
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(written->keys, keys);
}

TEST_F(ReplayTest, ACollectionsLevelReplaysItsOwnKeptSolution) {
  StartWithRecords({kOne}, {});
  const std::string path = (data_dir / "rooms.xsb").string();
  // The first room has the worker at column 2, the box at 4 and the place at 6, so "rRR" solves it
  // in three moves and two pushes, recorded as level 1 with "=" for a pushes solution equal to the
  // moves one.
  std::ofstream(path, std::ios::binary) << "; Long room\n#######\n#@ $ .#\n#######\n\n; Two\n#####\n#@$.#\n#####\n";
  ASSERT_TRUE(session->Collections().OpenCollection(path));
  Play("rRR");
  const std::string progress = shell::CollectionProgressPath(progress_dir.string(), path);
  std::ifstream in(progress, std::ios::binary);
  std::stringstream kept;
  kept << in.rdbuf();
  ASSERT_NE(kept.str().find(" 1 3 2 "), std::string::npos) << kept.str();
  ASSERT_NE(kept.str().find(" rRR =\n"), std::string::npos) << kept.str();
  Press('P');
  ASSERT_EQ(Replay().Now(), Stage::Playing);
  SettleReplay();
  EXPECT_TRUE(Solved());
  EXPECT_EQ(Replay().Line(), "REPLAY 3/3 END");
  std::ifstream again(progress, std::ios::binary);
  std::stringstream after;
  after << again.rdbuf();
  EXPECT_EQ(after.str(), kept.str());
  // Progress for a collection goes to its own file, so origin.progress is never made.
  EXPECT_FALSE(fs::exists(ProgressFile())) << "the shipped set's progress is not touched";
}

}  // namespace
}  // namespace qs
