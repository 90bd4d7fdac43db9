// What a key press or a pad button asks of play: a step in a direction, taking back a
// push or a move, a move again, a restart, a hint, the help; opening a collection and
// going back to the shipped levels; copying the board or the moves, pasting; turning the
// view back to its default or looking straight down on the board, the more options
// dialog, the level grid.
#pragma once

namespace qs {

enum class PlayAction {
  None, Up, Down, Left, Right, UndoPush, UndoMove, RedoMove, Restart, Hint, Help,
  OpenCollection, ShippedLevels, CopyBoard, CopyMoves, Paste, ViewHome, TopView, MoreOptions, Levels,
};

// The arrow key of a step's direction (vkUp...), 0 for an action that is no step.
int ArrowOf(PlayAction action);

}  // namespace qs
