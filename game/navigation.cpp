// Winning and level navigation.
#include "game/navigation.h"

#include <string>

#include "base/app_paths.h"
#include "game/board_builder.h"
#include "game/board_objects.h"
#include "game/level_file.h"

namespace qs {

void CheckForWin(GameState& state, BoardView& view, RulesHost& host) {
  const int sound = host.DrawVictorySound();  // drawn on every call, solved or not
  // A board with no places at all counts as solved.
  bool solved = true;
  for (int k = 1; k <= kCellCount; ++k) {
    if (state.Matrix.Cell(k) == ccPlace) solved = false;
  }
  if (!solved) return;
  host.Happened({PlayEventKind::Win, sound});
  state.Walking = false;
  state.BoxMoving = false;
  // Undo is emptied, so the winning push cannot be taken back.
  state.UndoTop = 0;
  view.SwitchWorkerAnimation(WorkerAnimation::Jump);
  state.VictoryTime = host.TickCount();
  state.VictoryPending = true;
}

// Callers run these steps even when no level is loaded. For example, PreviousLevel at level 1
// zeroes the counter and switches the source but keeps the board.
void CommonNavigationSteps(GameState& state, RulesHost& host) {
  state.MoveCount = 0;
  host.Triggers(false);
  state.PlaySource = psLevelSet;
  host.DisableEditorButtons();
}

void LoadCurrentLevel(GameState& state, BoardView& view, RulesHost& host) {
  // The number caption stands only when there is no list; with a list, LevelCaption replaces it
  // below.
  host.SetLevelCaption(std::to_string(state.CurrentLevel));
  FreeMap(state, view);
  // The old board's objects are gone, so no step of it may go on, and its victory
  // must not carry over to the board that replaces it.
  state.Walking = false;
  state.BoxMoving = false;
  state.VictoryPending = false;
  state.GameMode = gmPlay;
  state.UndoTop = 0;
  state.BoxCount = 0;
  const LevelList* list = host.Levels();
  // With a list, `path` is only the list's name as used in an error message; without one, it is
  // the built-in data file.
  const std::string path = list ? list->Name() : DataPath(state.AppDir, "\\origin.dat");
  const FileResult read =
      list ? list->Board(state.CurrentLevel, state.Matrix) : LoadMatrix(path, state.CurrentLevel, state.Matrix);
  if (list) host.SetCaption(LevelCaption(*list, state.CurrentLevel));
  // On a read failure LoadIdentities is skipped, so the freed board stays empty.
  if (!read) {
    host.ReportError(read.Describe());
    return;
  }
  const FileResult built = LoadIdentities(state, view);
  if (!built) {
    // A build failure is reported with the level number in front of its message and the path
    // attached.
    host.ReportError(FileResult::Error("Level " + std::to_string(state.CurrentLevel) + ": " + built.message, path)
                         .Describe());
  }
}

int LevelCount(const RulesHost& host) {
  const LevelList* list = host.Levels();
  return list ? list->Count() : kLevelCount;
}

void PreviousLevel(GameState& state, BoardView& view, RulesHost& host) {
  CommonNavigationSteps(state, host);
  if (state.CurrentLevel > 1) {
    --state.CurrentLevel;
    LoadCurrentLevel(state, view, host);
  }
}

void NextLevel(GameState& state, BoardView& view, RulesHost& host) {
  CommonNavigationSteps(state, host);
  if (state.CurrentLevel < LevelCount(host)) {
    ++state.CurrentLevel;
    LoadCurrentLevel(state, view, host);
  }
}

void RestartLevel(GameState& state, BoardView& view, RulesHost& host) {
  CommonNavigationSteps(state, host);
  LoadCurrentLevel(state, view, host);
}

void GoToLevel(GameState& state, BoardView& view, RulesHost& host, int n) {
  CommonNavigationSteps(state, host);
  if (n > LevelCount(host)) return;
  // With 100 levels, n = 0 loads level 1 and n = 101 loads nothing, though the counter was already
  // zeroed.
  state.CurrentLevel = n == 0 ? 1 : n;
  LoadCurrentLevel(state, view, host);
}

}  // namespace qs
