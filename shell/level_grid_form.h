// The level grid dialog: every board of a list as a thumbnail with its title, a tick
// and its best moves and pushes when solved, a line about the chosen board (its best
// and the fewest pushes known), Play and Cancel. It is fed a list of boards with
// titles and what is known of each; Enter, a click on a board or Play plays it, P plays
// it and watches its best solution where one is kept, Escape or Cancel closes the
// dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/control.h"
#include "controls/level_grid.h"
#include "controls/wisp_button.h"
#include "game/titled_boards.h"
#include "shell/dialog.h"

namespace qs::shell {

class TForm1;

// What the grid shows of one board.
struct GridLevel {
  TitledBoard level;
  bool solved = false;
  int best_moves = 0;
  int best_pushes = 0;
  std::optional<int> fewest_pushes;  // the optimum, where known
  bool solution_kept = false;        // a best solution to watch (P)
};

class TFormLevels : public TDialog {
 public:
  static constexpr int kWidth = 496;
  static constexpr int kHeight = 452;
  static constexpr const char* kBackground = "\\MDL\\panel5.jpg";

  explicit TFormLevels(TForm1& main);

  controls::TLevelGrid Grid;
  controls::TLabel labInfo;  // about the chosen board
  controls::TWispButton fbPlay;
  controls::TWispButton fbCancel;

  void FormCreate();
  void FormActivate() override;
  // Shows `levels`, the board at `chosen` chosen.
  void SetLevels(std::vector<GridLevel> levels, int chosen);
  const std::vector<GridLevel>& Levels() const { return levels_; }
  // Escape closes; the grid has every other key.
  bool FormKeyDown(const controls::KeyPress& key);
  void fbPlayClick();
  void fbCancelClick() { Close(); }

  // The board the player chose to play, when the dialog closed so; cleared as it opens.
  std::optional<int> Chosen() const { return chosen_; }
  // The player chose it with P, to watch its best solution.
  bool WatchChosen() const { return watch_; }

  // The line about a board: "Level 7: solved in 23 moves, 8 pushes. Fewest pushes: 8".
  static std::string InfoLine(const GridLevel& level);
  // The note under a solved thumbnail: "23 / 8".
  static std::string NoteOf(const GridLevel& level);

 private:
  void ShowInfo();
  void Play(int index);

  TForm1& main_;
  std::vector<GridLevel> levels_;
  std::optional<int> chosen_;
  bool watch_ = false;
};

}  // namespace qs::shell
