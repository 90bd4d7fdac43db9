// Winning and level navigation.
#include "game/navigation.h"

#include "base/app_paths.h"
#include "game/board_objects.h"
#include "game/level_file.h"
#include "scene/board_builder.h"

namespace qs {

void CheckForWin(GameState& state, scene::GameScene& scene, NavigationHost& host) {
  const int sound = host.DrawVictorySound();  // drawn on every call, solved or not
  bool solved = true;
  for (int k = 1; k <= kCellCount; ++k) {
    if (state.Matrix.Cell(k) == ccPlace) solved = false;
  }
  if (!solved) return;
  host.Effects().PlayEffect(audio::VictorySound(sound));
  state.Walking = false;
  state.BoxMoving = false;
  state.UndoTop = 0;
  scene.Actor2->SwitchToAnimation("jump", true);
  state.VictoryTime = host.TickCount();
  state.VictoryPending = true;
}

void CommonNavigationSteps(GameState& state, NavigationHost& host) {
  state.MoveCount = 0;
  host.Triggers(false);
  state.PlaySource = psLevelSet;
  host.DisableEditorButtons();
}

void LoadCurrentLevel(GameState& state, scene::GameScene& scene, NavigationHost& host) {
  host.SetLevelCaption(std::to_string(state.CurrentLevel));
  FreeMap(state);
  // The old board's objects are gone, so no step of it may go on.
  state.Walking = false;
  state.BoxMoving = false;
  state.GameMode = gmPlay;
  state.UndoTop = 0;
  state.BoxCount = 0;
  const FileResult read = LoadMatrix(DataPath(state.AppDir, "\\origin.dat"), state.CurrentLevel, state.Matrix);
  if (!read) {
    host.ReportError(read.Describe());
    return;
  }
  const FileResult built = scene::LoadIdentities(state, scene);
  if (!built) host.ReportError(built.Describe());
}

void PreviousLevel(GameState& state, scene::GameScene& scene, NavigationHost& host) {
  CommonNavigationSteps(state, host);
  if (state.CurrentLevel > 1) {
    --state.CurrentLevel;
    LoadCurrentLevel(state, scene, host);
  }
}

void NextLevel(GameState& state, scene::GameScene& scene, NavigationHost& host) {
  CommonNavigationSteps(state, host);
  if (state.CurrentLevel < kLevelCount) {
    ++state.CurrentLevel;
    LoadCurrentLevel(state, scene, host);
  }
}

void RestartLevel(GameState& state, scene::GameScene& scene, NavigationHost& host) {
  CommonNavigationSteps(state, host);
  LoadCurrentLevel(state, scene, host);
}

void GoToLevel(GameState& state, scene::GameScene& scene, NavigationHost& host, int n) {
  CommonNavigationSteps(state, host);
  if (n > kLevelCount) return;
  state.CurrentLevel = n == 0 ? 1 : n;
  LoadCurrentLevel(state, scene, host);
}

}  // namespace qs
