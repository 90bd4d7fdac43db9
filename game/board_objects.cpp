// Freeing a board's objects and finding boxes.
#include "game/board_objects.h"

namespace qs {

void FreeMap(GameState& state, BoardView& view) {
  view.FreeMap();
  state.TileCount = 0;
  state.WallCount = 0;
  state.BoxCount = 0;
  // Set false so that nothing treats the freed board as playable.
  state.BoardBuilt = false;
}

bool FindCube(GameState& state, RulesHost& host, int row, int col) {
  // The first slot in 1..10 whose row and column match wins.
  for (int i = 1; i <= kMaxBoxes; ++i) {
    if (state.Boxes[i].Row == row && state.Boxes[i].Col == col) {
      state.PushedBox = i;
      return true;
    }
  }
  host.SetCaption("Not Found!");
  return false;
}

void ProgressMoves(GameState& state) { ++state.MoveCount; }

}  // namespace qs
