// The level grid: a level file read as titled boards, the grid's choice by keys and
// mouse, and the grid in the headless session: L and the go-to dialog open it on the
// level in hand, a solved level shows its tick and best, the optimum where the table
// knows the board, and a click or Enter plays the chosen level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "controls/level_grid.h"
#include "game/level_file.h"
#include "game/titled_boards.h"
#include "game/optimal_pushes.h"
#include "game/progress_store.h"
#include "shell/level_grid_form.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using controls::KeyPress;
using controls::MouseButton;
using testing::BoardFromRows;
using testing::LevelTextFromRows;
using testing::MainFormTest;

// Three one-row boards in five or six columns; in kThree the worker stands in column 5, which the
// session test checks after playing level 3.
const std::vector<std::string> kOne = {"#####", "#@$.#", "#####"};
const std::vector<std::string> kTwo = {"######", "#@ $.#", "######"};
const std::vector<std::string> kThree = {"######", "#.$ @#", "######"};

// LevelsOfText returns at most max levels, titled "1", "2" and so on in file order, and stops at
// the first line shorter than a full board or at a byte-26 mark.
TEST(LevelList, EveryFullLineIsALevelTitledByItsNumberUpToTheFirstShortLine) {
  const std::string three = LevelTextFromRows({kOne, kTwo, kThree});
  const std::string one = LevelTextFromRows({kOne});
  const std::string line = EncodeLevelLine(BoardFromRows(kTwo), LineEnd::None);
  struct Case {
    const char* what;
    std::string text;
    int max;
    size_t count;
  } cases[] = {
      {"three lines with CR LF", three, 100, 3},
      {"cut to the most asked for", three, 2, 2},
      {"a last line without its line end", one + line, 100, 2},
      {"lines ending in LF alone", line + "\n" + line + "\n", 100, 2},
      {"a short line ends the list", one + "short\r\n" + line, 100, 1},
      {"an end-of-file mark ends the text", one + "\x1a" + line, 100, 1},
      {"empty", "", 100, 0},
  };
  for (const Case& c : cases) {
    const std::vector<TitledBoard> levels = LevelsOfText(c.text, c.max);
    ASSERT_EQ(levels.size(), c.count) << c.what;
    // Titles are the 1-based position of each level as text, whatever the case.
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].title, std::to_string(i + 1)) << c.what;
  }
  const std::vector<TitledBoard> levels = LevelsOfText(three, 100);
  EXPECT_EQ(levels[1].board, BoardFromRows(kTwo));
  EXPECT_EQ(levels[2].board, BoardFromRows(kThree));
  std::string problem;
  // A missing file gives an empty list, and the problem text must name the path so the player can
  // see which file failed.
  EXPECT_TRUE(ReadLevelList("/nonexistent/origin.dat", 100, &problem).empty());
  EXPECT_NE(problem.find("/nonexistent/origin.dat"), std::string::npos) << problem;
}

class GridControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The grid is placed away from the origin so slot rectangles and hit tests must add Left and
    // Top rather than assume zero.
    grid.Left = 20;
    grid.Top = 40;
    grid.Width = 456;  // six columns of 76
    grid.Height = 4 * controls::TLevelGrid::kSlotHeight;
    // Fifty items in six columns make nine rows, the last holding only items 48 and 49, so the top
    // row can go no lower than 9 - 4 = 5.
    grid.SetItems(std::vector<controls::TGridItem>(50));
    // Records each index the grid plays, so tests can tell choosing an item from playing it.
    grid.OnPick = [this](int i) { picked.push_back(i); };
  }
  // Sends the key to the grid as its host would, with the third field of the press left empty.
  void Press(controls::Key key, int virtual_key = 0) { grid.HostKeyDown(KeyPress{key, virtual_key, {}}); }
  controls::TLevelGrid grid;
  std::vector<int> picked;
};

TEST_F(GridControlTest, KeysMoveTheChoiceWithinTheItemsAndKeepItInView) {
  ASSERT_EQ(grid.Columns(), 6);
  ASSERT_EQ(grid.VisibleRows(), 4);
  struct Step {
    controls::Key key;
    int virtual_key;
    int index;     // chosen afterwards
    int top_row;   // first row shown afterwards
  } steps[] = {
      {controls::Key::Left, 0, 0, 0},      // nothing before the first
      {controls::Key::Right, 0, 1, 0},     {controls::Key::Down, 0, 7, 0},   {controls::Key::Up, 0, 1, 0},
      {controls::Key::Up, 0, 1, 0},        // the top row goes no higher
      {controls::Key::Other, vkNext, 25, 1},  // a page down: four rows, scrolled into view
      {controls::Key::Down, 0, 31, 2},     {controls::Key::End, 0, 49, 5},
      {controls::Key::Down, 0, 49, 5},     // no item below the last row's
      {controls::Key::Right, 0, 49, 5},    {controls::Key::Other, vkPrior, 25, 4},
      {controls::Key::Home, 0, 0, 0},      {controls::Key::Other, vkPrior, 0, 0},
  };
  // Trace: Down from 1 adds a row of six to reach 7; page down from 1 moves four rows to 25 in row
  // 4 and scrolls until row 4 is the last shown (top 1); End reaches 49 in row 8 (top 5); page up
  // from 49 gives 25 and scrolls until its row 4 is the first shown.
  for (const Step& s : steps) {
    Press(s.key, s.virtual_key);
    EXPECT_EQ(grid.ItemIndex(), s.index) << static_cast<int>(s.key) << " " << s.virtual_key;
    EXPECT_EQ(grid.TopRow(), s.top_row) << static_cast<int>(s.key) << " " << s.virtual_key;
  }
  EXPECT_TRUE(picked.empty());
  // Moving the choice never plays anything; only Enter plays, and after Home the choice is item 0.
  Press(controls::Key::Enter);
  EXPECT_EQ(picked, std::vector<int>{0});
}

TEST_F(GridControlTest, ThePointerChoosesAClickPlaysAndTheWheelScrolls) {
  const controls::TRect slot = grid.SlotRect(8);  // second row, third column
  EXPECT_EQ(grid.ItemAt(slot.x + 5, slot.y + 5), 8);
  // A point to the right of the grid hits no item and gives -1.
  EXPECT_EQ(grid.ItemAt(grid.Left + grid.Width + 1, slot.y), -1);
  // Hovering over a slot chooses its item without playing it.
  grid.HostMouseMove({}, slot.x + 5, slot.y + 5);
  EXPECT_EQ(grid.ItemIndex(), 8);
  // A press on one item and a release on another plays nothing.
  grid.HostMouseDown(MouseButton::Left, {}, slot.x + 5, slot.y + 5);
  const controls::TRect other = grid.SlotRect(9);
  // The release must fall on the item that was pressed, so a drag from item 8 to item 9 plays
  // nothing.
  grid.HostMouseUp(MouseButton::Left, {}, other.x + 5, other.y + 5, true);
  EXPECT_TRUE(picked.empty());
  grid.HostMouseDown(MouseButton::Right, {}, slot.x + 5, slot.y + 5);
  grid.HostMouseUp(MouseButton::Right, {}, slot.x + 5, slot.y + 5, true);
  EXPECT_TRUE(picked.empty()) << "the right button plays nothing";
  grid.HostMouseDown(MouseButton::Left, {}, slot.x + 5, slot.y + 5);
  grid.HostMouseUp(MouseButton::Left, {}, slot.x + 5, slot.y + 5, true);
  EXPECT_EQ(picked, std::vector<int>{8});

  // A negative wheel step scrolls down; after two rows, the same pixel shows item 8 + 2 * 6 = 20.
  grid.HostMouseWheel(-2);  // two rows down
  EXPECT_EQ(grid.TopRow(), 2);
  EXPECT_EQ(grid.ItemAt(slot.x + 5, slot.y + 5), 20) << "the slot now shows the item two rows further";
  // Scrolling is clamped to RowCount minus VisibleRows, here 9 - 4 = 5, and back up to 0 at the
  // top.
  grid.HostMouseWheel(-10);
  EXPECT_EQ(grid.TopRow(), grid.RowCount() - grid.VisibleRows()) << "no further than the last row";
  grid.HostMouseWheel(10);
  EXPECT_EQ(grid.TopRow(), 0);
}

class LevelGridSessionTest : public MainFormTest {
 protected:
  void TearDown() override {
    // Removes the progress folder only when a test made one.
    if (!progress_dir.empty()) fs::remove_all(progress_dir);
  }
  void UseProgressFolder() {
    // The process id keeps folders of test runs in different processes apart; any leftover folder
    // is cleared before use.
    progress_dir = fs::temp_directory_path() / ("qs_level_grid_" + std::to_string(::getpid()));
    fs::remove_all(progress_dir);
    fs::create_directories(progress_dir);
    // Handing the folder to the fake services is what makes the session keep and read progress at
    // all.
    services.progress_folder = progress_dir.string();
  }
  void PressKey(int virtual_key) {
    KeyPress press;
    press.virtual_key = virtual_key;
    // Only the virtual key is set, which is what the main window's key handling reads for letter
    // commands such as L.
    form->Host.KeyDown(press);
  }
  static void Click(shell::TForm& window, int x, int y) {
    window.Host.MouseDown(MouseButton::Left, {}, x, y);
    // A left press and release at the same point, which the grid treats as a click on that slot.
    window.Host.MouseUp(MouseButton::Left, {}, x, y);
  }
  fs::path progress_dir;
};

TEST_F(LevelGridSessionTest, LShowsEveryLevelWithItsMarkAndAClickPlaysIt) {
  UseProgressFolder();
  Progress progress;
  // Level 2's board is recorded as won in 23 moves and 8 pushes, keyed by the board itself, and
  // saved before the session starts.
  RecordWin(progress, BoardKey(BoardFromRows(kTwo)), 2, 23, 8, "2026-12-01");
  ASSERT_TRUE(SaveProgress((progress_dir / "origin.progress").string(), progress));
  StartWith({kOne, kTwo, kThree});
  // The table of fewest pushes knows level 3's board only.
  OptimalPushes table;
  // The table's entry pairs a push count of 1 with the fingerprint of level 3's board, so the grid
  // can match it against the board it shows.
  table.levels[3] = OptimalPushes::Entry{1, BoardFingerprint(BoardFromRows(kThree))};
  std::ofstream(data_dir / "optimal_pushes.txt") << EncodeOptimalPushes(table, "test");
  // The table is written after the first start, so the session is shut down, the services reset
  // and the session started again in the same folder to read the table and the progress from the
  // start.
  session->Shutdown();
  session.reset();
  services = testing::FakeServices{};
  services.progress_folder = progress_dir.string();
  StartInFolder(data_dir.string());

  // Moves from level 1 to level 2, so the grid should open with index 1 chosen.
  form->fbNextLevelClick();  // level 2 in hand
  std::vector<shell::GridLevel> shown;
  std::vector<std::string> infos;
  int chosen_when_opened = -1;
  services.answer = [&](shell::TDialog& dialog) {
    auto* grid = dynamic_cast<shell::TFormLevels*>(&dialog);
    ASSERT_NE(grid, nullptr);
    shown = grid->Levels();
    chosen_when_opened = grid->Grid.ItemIndex();
    // The info line is read once on opening and once after the click, so it must follow the chosen
    // level.
    infos.push_back(grid->labInfo.Caption);
    // A click on level 3's thumbnail plays it.
    const controls::TRect slot = grid->Grid.SlotRect(2);
    // Slot 2 holds level 3; a point 30 pixels inside its corner lands on its thumbnail.
    Click(*grid, slot.x + 30, slot.y + 30);
    infos.push_back(grid->labInfo.Caption);
  };
  PressKey('L');
  // L shows exactly one modal dialog, the Levels grid.
  ASSERT_EQ(services.modal_captions, std::vector<std::string>{"Levels"});
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(chosen_when_opened, 1) << "opened on the level in hand";
  EXPECT_FALSE(shown[0].solved);
  EXPECT_TRUE(shown[1].solved);
  EXPECT_EQ(shown[1].best_moves, 23);
  EXPECT_EQ(shown[1].best_pushes, 8);
  EXPECT_EQ(shown[1].level.board, BoardFromRows(kTwo)) << "the thumbnail is drawn from the level's own board";
  EXPECT_EQ(shown[2].fewest_pushes, std::optional<int>(1));
  EXPECT_FALSE(shown[1].fewest_pushes.has_value());
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[0], "Level 2: solved in 23 moves, 8 pushes");
  EXPECT_EQ(infos[1], "Level 3: not solved yet. Fewest pushes: 1");
  EXPECT_EQ(state().CurrentLevel, 3);
  // In kThree's middle row "#.$ @#" the worker is the fifth character, so playing level 3 puts it
  // in column 5.
  EXPECT_EQ(state().WorkerCol, 5) << "level 3's worker stands at the right";
  EXPECT_TRUE(services.errors.empty());
}

TEST_F(LevelGridSessionTest, TheGridsTicksAndNotesAndCancelLeavesTheLevel) {
  UseProgressFolder();
  Progress progress;
  RecordWin(progress, BoardKey(BoardFromRows(kOne)), 1, 4, 1, "2026-12-01");
  ASSERT_TRUE(SaveProgress((progress_dir / "origin.progress").string(), progress));
  StartWith({kOne, kTwo, kThree});
  std::vector<controls::TGridItem> items;
  services.answer = [&](shell::TDialog& dialog) {
    auto& grid = dynamic_cast<shell::TFormLevels&>(dialog);
    items = grid.Grid.Items();
    // Right moves the choice to level 2, but Escape closes the grid without playing it.
    grid.Host.KeyDown(KeyPress{controls::Key::Right, vkRight, {}});
    grid.Host.KeyDown(KeyPress{controls::Key::Escape, vkEscape, {}});
  };
  PressKey('L');
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[0].Marked);
  EXPECT_EQ(items[0].Note, "4 / 1");
  EXPECT_FALSE(items[1].Marked);
  EXPECT_EQ(items[1].Note, "");
  EXPECT_EQ(items[2].Title, "3");
  // Cells run row by row, ten to a row, so index 1 * 10 + 1 is row 2, column 2, where kOne's
  // worker stands.
  EXPECT_EQ(items[0].Cells[1 * 10 + 1], ccWorker) << "row 2, column 2 of the first board";
  EXPECT_EQ(state().CurrentLevel, 1) << "Escape plays nothing";

  // Enter plays the chosen one.
  services.answer = [&](shell::TDialog& dialog) {
    auto& grid = dynamic_cast<shell::TFormLevels&>(dialog);
    // End chooses the last level, 3, and Enter plays it.
    grid.Host.KeyDown(KeyPress{controls::Key::End, 0, {}});
    grid.Host.KeyDown(KeyPress{controls::Key::Enter, vkReturn, {}});
  };
  PressKey('L');
  EXPECT_EQ(state().CurrentLevel, 3);
}

TEST_F(LevelGridSessionTest, TheGotoDialogsLineAndItsLOpenTheGrid) {
  StartWith({kOne, kTwo, kThree});
  int grids = 0;
  services.answer = [&](shell::TDialog& dialog) {
    if (auto* go = dynamic_cast<shell::TFormGoto*>(&dialog)) {
      // The click goes to the point of the levels line, taken from the session's level grid,
      // inside the go-to dialog.
      const auto& line = session->LevelGrid().labGotoLevels;
      if (grids == 0) {
        Click(*go, line.Left + 5, line.Top + 5);
      } else {
        // The second round opens the grid with the L key in the go-to dialog instead of a click.
        go->Host.KeyDown(KeyPress{controls::Key::Other, 'L', {}});
      }
      EXPECT_FALSE(go->Visible) << "the go-to dialog closes first";
      return;
    }
    if (dynamic_cast<shell::TFormLevels*>(&dialog)) ++grids;
  };
  for (int round = 1; round <= 2; ++round) {
    // A right press on the level label opens the go-to dialog; the grid must wait until a later
    // frame, once that dialog has closed.
    form->labLevelMouseDown(MouseButton::Right);
    EXPECT_EQ(grids, round - 1) << "the grid opens once the go-to dialog has gone";
    form->Tick();
    EXPECT_EQ(grids, round);
  }
  // Each round shows the go-to dialog first and the grid after it, never the other way round.
  EXPECT_EQ(services.modal_captions, (std::vector<std::string>{"Go to", "Levels", "Go to", "Levels"}));
}

}  // namespace
}  // namespace qs
