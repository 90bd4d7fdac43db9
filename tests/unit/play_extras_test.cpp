// The extras of play around a stand-in for the main window that runs the rules' key
// handling and frame loop steps: click walks, keys that stop them, move undo beside
// Enter, steps kept for later, the win's record, the optimum message and the ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/board_builder.h"
#include "game/board_objects.h"
#include "game/motion.h"
#include "game/moves.h"
#include "game/navigation.h"
#include "game/play_extras.h"
#include "game/undo.h"
#include "tests/unit/board_fixtures.h"
#include "tests/unit/recording_board_view.h"
#include "tests/support/recording_rules_host.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

class StandInWindow : public PlayExtrasHost, public testing::RecordingRulesHost {
 public:
  StandInWindow() : RecordingRulesHost(100000), extras(state, *this) {}

  // The rules' key handling steps, in their order.
  void RulesKeyDown(int key) override {
    keys_seen.push_back(key);
    if (state.GameMode != gmPlay) return;
    if (key == vkReturn) {
      FinishStepNow(state, view);
      RestoreUndo(state, view);
      return;
    }
    if (state.Walking || state.BoxMoving || !state.BoardBuilt) return;
    StepWorker(state, view, *this, key);
  }
  void RestartLevel() override { ++restarts; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void Notify(const std::string& text) override { notes.push_back(text); }
  void OfferLevel(int level) override { offered = level; }
  BoardView& Board() override { return view; }
  void CelebrationFrame(double seconds) override { celebration.push_back(seconds); }
  void CelebrationOver() override { celebration_over = true; }
  std::string Today() override { return "2026-12-16"; }
  std::string TimeStamp() override { return "20261216-120000"; }
  void Log(const std::string& line) override { logs.push_back(line); }


  // One frame of the loop: victory message when due, motion, win test.
  void Frame() {
    now_ms += 16;
    extras.BeforeFrame();
    if (state.VictoryPending && now_ms - state.VictoryTime > 1000) {
      state.VictoryPending = false;
      messages.push_back("Victory! Moves: " + std::to_string(state.MoveCount) + extras.VictorySuffix());
    }
    if (AdvanceMotion(state, view)) CheckForWin(state, view, *this);
    extras.AfterFrame(now_ms);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until nothing moves and no walk is left.
  void Settle() {
    for (int i = 0; i < 2000 && (state.Walking || state.BoxMoving || extras.Walking()); ++i) Frame();
  }
  void Load(const std::vector<std::string>& rows, int level = 1) {
    state.GameMode = gmPlay;
    state.PlaySource = psLevelSet;
    state.CurrentLevel = level;
    state.MoveCount = 0;
    state.UndoTop = 0;
    FreeMap(state, view);
    state.Matrix = testing::BoardFromRows(rows);
    ASSERT_TRUE(LoadIdentities(state, view).ok());
  }
  void Key(int key, bool ctrl = false, bool shift = false) { extras.KeyDown({key, ctrl, shift}); }

  GameState state;
  testing::RecordingBoardView view;
  PlayExtras extras;
  std::vector<int> keys_seen;
  std::vector<std::string> messages, notes, logs;
  std::vector<double> celebration;
  bool celebration_over = false;
  int restarts = 0, offered = 0;
};

const std::vector<std::string> kCorridor = {
    "##########",
    "#@       #",
    "##########",
    "#   $  . #",
    "##########",
};

TEST(PlayExtras, AClickWalksStepByStepAndAnyKeyStopsItAfterTheStepUnderWay) {
  StandInWindow w;
  w.Load(kCorridor);
  w.extras.ClickCell(2, 9);  // seven cells along the top row
  EXPECT_TRUE(w.state.Walking) << "the first step starts at once";
  EXPECT_EQ(w.state.MoveCount, 1);
  w.Frames(11);  // one step at the default speed
  EXPECT_EQ(w.state.MoveCount, 2) << "the next step follows as soon as one ends";
  w.Key('Q');    // any key
  w.Settle();
  EXPECT_EQ(w.state.MoveCount, 2) << "the walk ended with the step under way";
  EXPECT_EQ(w.state.WorkerCol, 4);
  EXPECT_EQ(w.view.worker, CellPoint(2, 4)) << "standing on its cell";

  w.extras.ClickCell(2, 9);
  w.Settle();
  EXPECT_EQ(w.state.WorkerCol, 9);
  EXPECT_EQ(w.state.MoveCount, 7) << "each step of a walk is a move";
  w.Frame();
  EXPECT_EQ(w.logs, (std::vector<std::string>{"click walk 2,9: 7 steps", "click walk ended at 2,4",
                                              "click walk 2,9: 5 steps", "click walk ended at 2,9"}));

  // Unreachable, a wall, the worker's own cell: nothing at all.
  for (auto [row, col] : {std::pair{4, 2}, std::pair{1, 1}, std::pair{2, 9}}) {
    w.extras.ClickCell(row, col);
    EXPECT_FALSE(w.state.Walking);
    EXPECT_FALSE(w.extras.Walking());
  }
  EXPECT_EQ(w.state.MoveCount, 7);
  // A click in the editor does nothing either.
  w.state.GameMode = gmEditor;
  w.extras.ClickCell(2, 2);
  EXPECT_FALSE(w.state.Walking);
}

TEST(PlayExtras, MoveUndoRedoAndEnterWorkTogetherAndPushesFollowTheCounter) {
  StandInWindow w;
  w.Load({
      "#######",
      "#@$  .#",
      "#######",
  });
  w.extras.ClickCell(2, 3);  // the box next to the worker: one push
  w.Settle();
  w.Key(vkDown);
  w.Settle();
  EXPECT_EQ(w.extras.PushesText(), "PUSHES: 2");
  EXPECT_EQ(w.state.MoveCount, 2);
  w.Key(vkBack);  // Backspace
  EXPECT_EQ(w.extras.PushesText(), "PUSHES: 1");
  EXPECT_EQ(w.state.Boxes[1].Col, 4);
  w.Key('Y', true);  // Ctrl+Y
  w.Settle();
  EXPECT_EQ(w.state.Boxes[1].Col, 5);
  EXPECT_EQ(w.extras.Pushes(), 2);
  w.Key(vkReturn);  // Enter, the push undo
  EXPECT_EQ(w.state.Boxes[1].Col, 4);
  EXPECT_EQ(w.extras.Pushes(), 1);
  EXPECT_EQ(w.state.MoveCount, 1);
  w.Key('Z', true);  // Ctrl+Z: the push before it
  EXPECT_EQ(w.state.Boxes[1].Col, 3);
  EXPECT_EQ(w.state.WorkerCol, 2);
  EXPECT_EQ(w.extras.Pushes(), 0);
  EXPECT_EQ(w.state.UndoTop, 0);
  w.Key(vkBack);  // nothing left
  EXPECT_EQ(w.state.WorkerCol, 2);
  // Every key reached the rules, the extra ones as themselves.
  EXPECT_EQ(w.keys_seen, (std::vector<int>{vkDown, vkDown, vkBack, 'Y', vkDown, vkReturn, 'Z', vkBack}));

  // A level change sets the move counter to 0, and the pushes with it.
  w.Key(vkDown);
  w.Settle();
  ASSERT_EQ(w.extras.Pushes(), 1);
  w.state.MoveCount = 0;
  w.Frame();
  EXPECT_EQ(w.extras.Pushes(), 0);
}

TEST(PlayExtras, ExtraKeysWalkAndAnArrowDuringAStepIsDroppedUnlessKept) {
  StandInWindow w;
  w.Load(kCorridor);
  w.Key('D');  // WASD: D is the Right arrow... which is up a row: a wall here
  EXPECT_EQ(w.keys_seen.back(), vkRight) << "the rules hears the arrow it stands for";
  w.Key('S');  // the Down arrow: one column on
  EXPECT_TRUE(w.state.Walking);
  w.Key(vkDown);  // during the step: dropped, as always
  w.Settle();
  EXPECT_EQ(w.state.MoveCount, 1);

  KeyBindings keep = w.extras.Bindings();
  keep.queue_steps = true;
  w.extras.SetBindings(keep);
  w.Key(vkDown);
  w.Key(vkDown);  // during the step: kept for the next one
  w.Key(vkDown);  // only one is kept
  w.Settle();
  EXPECT_EQ(w.state.MoveCount, 3);
  w.Key('R');
  EXPECT_EQ(w.restarts, 1);
  w.state.GameMode = gmEditor;
  w.Key('R');
  EXPECT_EQ(w.restarts, 1) << "R does not throw away a board in the editor";
}

TEST(PlayExtras, AWinIsRecordedWithItsBestAndTheOptimumIsNamedWhenMatched) {
  const fs::path dir = fs::temp_directory_path() / ("qs_extras_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string file = (dir / "origin.progress").string();
  const std::vector<std::string> board = {
      "#######",
      "#@$  .#",
      "#######",
  };
  for (bool optimal : {true, false}) {
    StandInWindow w;
    w.extras.OpenProgress(file);
    EXPECT_TRUE(w.notes.empty());
    w.Load(board, 7);
    OptimalPushes table;
    table.levels[7] = {optimal ? 3 : 2, BoardFingerprint(testing::BoardFromRows(board))};
    w.extras.SetOptimalPushes(table);
    w.extras.SetLevelBoardReader([&](int level) -> std::optional<BoardMatrix> {
      if (level != 7) return std::nullopt;
      return testing::BoardFromRows(board);
    });
    for (int i = 0; i < 3; ++i) {
      w.Key(vkDown);
      w.Settle();
    }
    ASSERT_TRUE(w.state.VictoryPending);
    w.Frames(70);
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0], optimal ? "Victory! Moves: 3, optimal in 3 pushes!" : "Victory! Moves: 3");
    w.Key(vkBack);
    EXPECT_EQ(w.state.Boxes[1].Col, 6) << "a solved board is not taken back";
  }
  const ProgressLoad saved = LoadProgress(file, "x");
  const LevelRecord* record = saved.progress.FindBoard(testing::BoardFromRows(board));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(*record, (LevelRecord{7, 3, 3, "2026-12-16", "RRR", "RRR"})) << "kept with the solution that made it";
  fs::remove_all(dir);
}

TEST(PlayExtras, SolvingTheLastLevelCelebratesThenOffersTheFirstUnsolvedLevel) {
  StandInWindow w;
  w.Load({
      "#####",
      "#@$.#",
      "#####",
  }, kLevelCount);
  w.Key(vkDown);
  w.Settle();
  w.Frames(70);  // the victory message
  ASSERT_EQ(w.messages.size(), 1u);
  EXPECT_TRUE(w.extras.Celebrating());
  EXPECT_EQ(w.view.animation, WorkerAnimation::Jump);
  w.Frames(200);
  EXPECT_FALSE(w.extras.Celebrating());
  ASSERT_FALSE(w.celebration.empty());
  EXPECT_GE(w.celebration.back(), PlayExtras::kCelebrationSeconds);
  EXPECT_TRUE(w.celebration_over);
  ASSERT_EQ(w.messages.size(), 2u);
  EXPECT_EQ(w.messages[1], "The last level is solved! Level 1 still waits.");
  EXPECT_EQ(w.offered, 1) << "only level 100 is solved: level 1 is the first unsolved";

  // With every level solved, the quarry is clear and level 1 is offered.
  const fs::path dir = fs::temp_directory_path() / ("qs_ending_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Each level's board: the one played as level 100, with one cell changed for the others.
  const auto level_board = [](int level) -> std::optional<BoardMatrix> {
    BoardMatrix b = testing::BoardFromRows({"#####", "#@$.#", "#####"});
    if (level != kLevelCount) b.Cell(level) = b.Cell(level) == ccWall ? ccFloor : ccWall;
    return b;
  };
  Progress all;
  for (int level = 1; level < kLevelCount; ++level) RecordWin(all, BoardKey(*level_board(level)), level, 9, 3, "2026-12-01");
  ASSERT_TRUE(SaveProgress((dir / "origin.progress").string(), all).ok());
  StandInWindow done;
  done.extras.OpenProgress((dir / "origin.progress").string());
  done.extras.SetLevelBoardReader(level_board);
  done.Load({"#####", "#@$.#", "#####"}, kLevelCount);
  done.Key(vkDown);
  done.Settle();
  done.Frames(300);
  ASSERT_EQ(done.messages.size(), 2u);
  EXPECT_EQ(done.messages[1], "All 100 levels solved: the quarry is clear!");
  EXPECT_EQ(done.offered, 1);
  fs::remove_all(dir);

  // Test play of an editor board at "level 100" is no ending.
  StandInWindow editor;
  editor.Load({"#####", "#@$.#", "#####"}, kLevelCount);
  editor.state.PlaySource = psEditor;
  editor.Key(vkDown);
  editor.Settle();
  editor.Frames(300);
  EXPECT_FALSE(editor.extras.Celebrating());
  EXPECT_EQ(editor.messages.size(), 1u);
}

TEST(PlayExtras, HelpNamesTheKeysInUseOnOnePage) {
  StandInWindow w;
  w.Load(kCorridor);
  w.Key(vkF1);
  ASSERT_EQ(w.messages.size(), 1u) << "one page";
  for (const char* line : {"Arrows, W A S D: walk", "Enter: take back the last push", "Backspace, Ctrl+Z: take back a step",
                           "Ctrl+Y, Shift+Backspace: make a step taken back again", "R: start the level again",
                           "H: a hint", "Click a tile: walk there"}) {
    EXPECT_NE(w.messages[0].find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace qs
