// What a click in the 3D view landed on: a board cell and what stands there, as the
// scene's picking reports it to play and to the editor alike.
#pragma once

namespace qs {

enum class BoardThing {
  Tile,       // a floor tile
  PlaceTile,  // a floor tile lit as a place
  Wall,
  Box,
  Worker,
  Other,  // anything else standing on the board
};

struct BoardHit {
  int row = 0;
  int col = 0;
  BoardThing what = BoardThing::Other;
  // The number of the tile, wall or box in the board's picture; 0 for the rest.
  int index = 0;
  bool operator==(const BoardHit&) const = default;
};

}  // namespace qs
