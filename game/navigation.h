// Win detection and moving through the level set: previous, next, restart and go to.
#pragma once

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/rules_host.h"

namespace qs {

// What the rules need from the main window around them.
using NavigationHost = RulesHost;

// After a push has ended: when no empty place is left the worker jumps, a victory
// sound is asked for, undo is emptied and the victory is timed.
void CheckForWin(GameState& state, BoardView& view, RulesHost& host);

// The first steps of every level-set navigation: counter to 0, play layout, level set.
void CommonNavigationSteps(GameState& state, RulesHost& host);

// Frees the board and builds level CurrentLevel of the level set (of the host's
// list when it has one, whose caption then names the collection and the level). A victory still
// pending from the board before is dropped with it. A read or build failure is
// reported and leaves no board in use.
void LoadCurrentLevel(GameState& state, BoardView& view, RulesHost& host);

// How many levels navigation moves through: those of the host's list, else the
// level set's 100.
int LevelCount(const RulesHost& host);

void PreviousLevel(GameState& state, BoardView& view, RulesHost& host);
void NextLevel(GameState& state, BoardView& view, RulesHost& host);
void RestartLevel(GameState& state, BoardView& view, RulesHost& host);
// Go to level n (0..999): 0 means 1; above 100 (the list's count) nothing is loaded.
void GoToLevel(GameState& state, BoardView& view, RulesHost& host, int n);

}  // namespace qs
