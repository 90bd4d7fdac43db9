// The extras of play in the main window, driven through its real control host: a
// click in the 3D view walks, keys pass through the extras to the rules,
// a win is recorded and marked beside the level number and in the go-to dialog, and
// start-up can open the first unsolved level.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "game/level_file.h"
#include "game/progress_store.h"
#include "scene/board_scene.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using testing::MainFormTest;

const std::vector<std::string> kRoom = {
    "##########",
    "#        #",
    "# @   $. #",
    "#        #",
    "#        #",
    "#        #",
    "##########",
};

// Another board: one solved board must not mark this one.
const std::vector<std::string> kOtherRoom = {
    "##########",
    "#        #",
    "# @   $ .#",
    "#        #",
    "##########",
};

// Levels 1 and 2 of the set shipped when progress records were kept by level number.
const std::vector<std::string> kOldFirst = {
    "    ####  ", "    #  #  ", "   ### ###", "   #.  $@#", "   ##  ###",
    "    ## # #", "    #    #", "    ######", "          ", "          ",
};
const std::vector<std::string> kOldSecond = {
    "          ", "  ####    ", "  #  #    ", "  #  #### ", "  ##    # ",
    "   #@$  # ", "   #   .# ", "   ###### ", "          ", "          ",
};

class PlayExtrasPartTest : public MainFormTest {
 protected:
  void TearDown() override {
    if (!progress_dir.empty()) fs::remove_all(progress_dir);
  }
  // A left click in the 3D view on the floor tile of a cell, through the window's host.
  void ClickCell(int row, int col) {
    const auto& cam = *scene().GLCamera1;
    const int w = shell::TForm1::kViewerWidth, h = shell::TForm1::kViewerHeight;
    const glm::vec3 p = glm::project(glm::vec3(scene::CellX(col), scene::kTileY, scene::CellZ(row)), cam.ViewMatrix(),
                                     cam.ProjectionMatrix(w, h), glm::vec4(0, 0, w, h));
    const int x = shell::TForm1::kViewerLeft + static_cast<int>(p.x);
    const int y = shell::TForm1::kViewerTop + h - 1 - static_cast<int>(p.y);
    controls::ShiftState held;
    held.left = true;
    form->Host.MouseDown(controls::MouseButton::Left, held, x, y);
    form->Host.MouseUp(controls::MouseButton::Left, {}, x, y);
  }
  void Key(int virtual_key, bool ctrl = false, bool shift = false) {
    controls::KeyPress press;
    press.virtual_key = virtual_key;
    press.shift.ctrl = ctrl;
    press.shift.shift = shift;
    form->Host.KeyDown(press);
  }
  void Settle() {
    for (int i = 0; i < 1000 && (state().Walking || state().BoxMoving || session->ExtrasPart().Extras().Walking()); ++i) {
      form->Tick();
    }
  }
  const scene::THUDText* PushesText() {
    for (const auto& c : scene().Root().Children()) {
      if (c->Name == "HUDPushes") return static_cast<const scene::THUDText*>(c.get());
    }
    return nullptr;
  }
  void UseProgressFolder() {
    progress_dir = fs::temp_directory_path() / ("qs_extras_part_" + std::to_string(::getpid()));
    fs::remove_all(progress_dir);
    services.progress_folder = progress_dir.string();
  }
  fs::path progress_dir;
};

TEST_F(PlayExtrasPartTest, AClickInTheViewWalksAndKeysReachTheRulesThroughTheExtras) {
  StartWith({kRoom});
  ClickCell(5, 6);  // from row 3, column 3: two rows down, three columns right
  Settle();
  EXPECT_EQ(state().WorkerRow, 5);
  EXPECT_EQ(state().WorkerCol, 6);
  EXPECT_EQ(state().MoveCount, 5);
  ASSERT_NE(PushesText(), nullptr);
  EXPECT_EQ(PushesText()->Text, "PUSHES: 0");
  EXPECT_EQ(PushesText()->Visible, scene().HUDText->Visible);

  Key(8);  // Backspace
  EXPECT_EQ(state().MoveCount, 4);
  EXPECT_FALSE(state().Walking) << "taken back at once";
  Key('Y', true);
  Settle();
  EXPECT_EQ(state().MoveCount, 5);
  EXPECT_EQ(state().WorkerCol, 6);

  // The arrows still go to the rules: the Right arrow goes up a row.
  Key(vkRight);
  Settle();
  EXPECT_EQ(state().WorkerRow, 4);
  Key('W');  // the Up arrow: one column left
  Settle();
  EXPECT_EQ(state().WorkerCol, 5);

  Key(112);  // F1: the help page
  EXPECT_TRUE(services.messages.empty());
  ASSERT_FALSE(services.modal_captions.empty());
  EXPECT_EQ(services.modal_captions.back(), "Help");
  // R restarts, as a click on the level number does.
  Key('R');
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_EQ(state().WorkerCol, 3);
  // A click in the editor edits; it never walks.
  fs::copy_file(fs::path(QS_DATA_DIR) / "editor.dat", data_dir / "editor.dat");
  form->fbEditMapClick();
  ASSERT_EQ(state().GameMode, gmEditor);
  const int32_t moves = state().MoveCount;
  ClickCell(5, 6);
  Settle();
  EXPECT_EQ(state().MoveCount, moves);
}

TEST_F(PlayExtrasPartTest, AWinIsKeptMarkedAndNamedInTheGotoDialog) {
  UseProgressFolder();
  StartWith({kRoom, kOtherRoom});
  EXPECT_FALSE(session->ExtrasPart().labSolved.Visible);
  for (int i = 0; i < 3; ++i) {
    Key(vkDown);  // one column on, up to the box
    Settle();
  }
  ClickCell(3, 7);  // the box beside the worker: pushed onto the place
  Settle();
  ASSERT_TRUE(state().VictoryPending) << state().WorkerRow << "," << state().WorkerCol << " moves " << state().MoveCount;
  services.now_ms += 1500;
  form->Tick();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "Victory! Moves: 4") << "no optimum on record for this board";
  EXPECT_EQ(state().CurrentLevel, 2);

  const ProgressLoad saved = LoadProgress((progress_dir / "origin.progress").string(), "x");
  BoardMatrix room;
  ASSERT_TRUE(LoadMatrix((data_dir / "origin.dat").string(), 1, room).ok());
  const LevelRecord* won = saved.progress.FindBoard(room);
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->best_moves, 4);
  EXPECT_EQ(won->best_pushes, 1);
  EXPECT_EQ(won->level, 1);

  EXPECT_FALSE(session->ExtrasPart().labSolved.Visible) << "level 2 is not solved";
  form->fbPrevLevelClick();
  form->Tick();
  EXPECT_TRUE(session->ExtrasPart().labSolved.Visible);
  EXPECT_NE(session->ExtrasPart().labSolved.Hint.find("best 4 moves, 1 pushes"), std::string::npos);
  form->FormGoto->SetFieldText("1");
  EXPECT_EQ(session->ExtrasPart().labGotoSolved.Caption.Get(), "Level 1: solved, best 4 moves, 1 pushes");
  form->FormGoto->SetFieldText("2");
  EXPECT_EQ(session->ExtrasPart().labGotoSolved.Caption.Get(), "Level 2: not solved yet");
  form->FormGoto->SetFieldText("0");
  EXPECT_EQ(session->ExtrasPart().labGotoSolved.Caption.Get(), "Level 1: solved, best 4 moves, 1 pushes");

  // Next run: level 1 as always, or the first unsolved level when the setting asks.
  for (bool first_unsolved : {false, true}) {
    session->Shutdown();
    session.reset();
    std::ofstream(data_dir / "qst.ini") << "[Progress]\nStartAtFirstUnsolved=" << (first_unsolved ? 1 : 0) << "\n";
    StartInFolder(data_dir.string());
    EXPECT_EQ(state().CurrentLevel, first_unsolved ? 2 : 1);
    EXPECT_EQ(form->labLevel.Caption.Get(), first_unsolved ? "2" : "1");
  }
}

TEST_F(PlayExtrasPartTest, ProgressWrittenUnderTheOldSetIsNotShownOnAChangedBoardAndIsKept) {
  UseProgressFolder();
  fs::create_directories(progress_dir);
  const std::string file = (progress_dir / "origin.progress").string();
  // Levels 1 and 2 solved under the set shipped when records were kept by number.
  const std::string numbered = "quarrystep-progress 1\n1 9 3 2026-12-01\n2 30 8 2026-12-02\n";
  std::ofstream(file, std::ios::binary) << numbered;

  // Under that set the records stay with their boards.
  StartWith({kOldFirst, kOldSecond});
  EXPECT_TRUE(session->ExtrasPart().labSolved.Visible);
  EXPECT_NE(session->ExtrasPart().labSolved.Hint.find("best 9 moves, 3 pushes"), std::string::npos);
  form->FormGoto->SetFieldText("2");
  EXPECT_EQ(session->ExtrasPart().labGotoSolved.Caption.Get(), "Level 2: solved, best 30 moves, 8 pushes");
  session->Shutdown();
  session.reset();

  // A set whose levels 1 and 2 are other boards: neither is shown as solved.
  std::ofstream(file, std::ios::binary) << numbered;
  StartWith({kRoom, kRoom});
  Frames(1);
  EXPECT_FALSE(session->ExtrasPart().labSolved.Visible);
  form->FormGoto->SetFieldText("1");
  EXPECT_EQ(session->ExtrasPart().labGotoSolved.Caption.Get(), "Level 1: not solved yet");
  form->FormGoto->SetFieldText("2");
  EXPECT_EQ(session->ExtrasPart().labGotoSolved.Caption.Get(), "Level 2: not solved yet");

  // A win here is kept beside the old records, which stay in the file.
  for (int i = 0; i < 3; ++i) {
    Key(vkDown);
    Settle();
  }
  ClickCell(3, 7);
  Settle();
  ASSERT_TRUE(state().VictoryPending);
  const ProgressLoad saved = LoadProgress(file, "x");
  EXPECT_EQ(saved.progress.boards.size(), 3u);
  BoardMatrix room;
  ASSERT_TRUE(LoadMatrix((data_dir / "origin.dat").string(), 1, room).ok());
  ASSERT_NE(saved.progress.FindBoard(room), nullptr);
  EXPECT_EQ(saved.progress.FindBoard(room)->best_moves, 4);
}

TEST_F(PlayExtrasPartTest, FoldersInPlaceOfTheSettingsAndTheOptimalPushesAreNamedOnceAndPlayGoesOn) {
  StartWith({kRoom});
  session->Shutdown();
  session.reset();
  fs::remove_all(data_dir / "qst.ini");
  fs::create_directories(data_dir / "qst.ini");
  fs::create_directories(data_dir / "optimal_pushes.txt");
  services.errors.clear();
  ASSERT_NO_THROW(StartInFolder(data_dir.string()));
  EXPECT_EQ(state().CurrentLevel, 1);
  std::vector<std::string> naming;
  for (const std::string& e : services.errors) {
    if (e.find("qst.ini") != std::string::npos || e.find("optimal_pushes.txt") != std::string::npos) {
      naming.push_back(e);
    }
  }
  ASSERT_EQ(naming.size(), 1u) << "one box for both";
  EXPECT_NE(naming[0].find((data_dir / "qst.ini").string()), std::string::npos) << naming[0];
  EXPECT_NE(naming[0].find((data_dir / "optimal_pushes.txt").string()), std::string::npos) << naming[0];
  EXPECT_NE(naming[0].find("folder"), std::string::npos) << naming[0];
  // The defaults hold: W walks as the Up arrow, one column left.
  Key('W');
  Settle();
  EXPECT_EQ(state().WorkerCol, 2);
}

TEST_F(PlayExtrasPartTest, KeysEntriesLeftOutAreNamedTogetherInOneBox) {
  StartWith({kRoom});
  session->Shutdown();
  session.reset();
  std::ofstream(data_dir / "qst.ini") << "[Keys]\nLeft=F13, Enter\nRestart=Hyper+Q\n";
  services.errors.clear();
  StartInFolder(data_dir.string());
  ASSERT_EQ(services.errors.size(), 1u);
  const std::string& box = services.errors[0];
  EXPECT_NE(box.find((data_dir / "qst.ini").string()), std::string::npos) << box;
  for (const char* entry : {"Left: unknown key \"F13\"", "Left: \"Enter\" keeps its own meaning",
                            "Restart: unknown key \"Hyper+Q\""}) {
    EXPECT_NE(box.find(entry), std::string::npos) << entry << " in " << box;
  }
}

}  // namespace
}  // namespace qs
