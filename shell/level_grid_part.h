// The level grid in the main window: L (or the line in the go-to dialog) opens it on
// the level being played, filled from a list of boards with titles (the shipped level
// set unless another list is given), the player's progress and the table of fewest
// pushes; the board chosen there is played. Made by the session after the move
// history's part, whose progress it reads.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "controls/control.h"
#include "game/titled_boards.h"
#include "game/progress_store.h"
#include "shell/level_grid_form.h"
#include "shell/play_component.h"

namespace qs::shell {

class TForm1;
class PlayExtrasPart;

class LevelGridPart : public PlayComponent {
 public:
  LevelGridPart(TForm1& form, PlayExtrasPart& extras);
  ~LevelGridPart() override;

  TFormLevels& Dialog() { return dialog_; }
  // The boards the grid shows, read each time it opens.
  std::function<std::vector<TitledBoard>()> LevelSource;
  // Plays the board at `index` of that list (by default level index + 1 of the set).
  std::function<void(int index)> PlayIndex;
  // Plays the board at `index` and watches its best solution (P in the grid); not set:
  // P does nothing there.
  std::function<void(int index)> WatchIndex;
  // Fills the grid and shows it; plays the board chosen there.
  void Open();
  // The go-to dialog's line that opens the grid.
  controls::TLabel labGotoLevels;

 private:
  bool Act(PlayAction action) override;
  void AfterFrame(double) override;
  // What the progress knows of the set's level `number` (its board given).
  std::optional<LevelRecord> RecordOf(int number, const TitledBoard& level) const;

  TForm1& form_;
  PlayExtrasPart& extras_;
  TFormLevels dialog_;
  bool open_after_goto_ = false;
};

}  // namespace qs::shell
