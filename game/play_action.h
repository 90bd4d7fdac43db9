// What a key press or a pad button asks of play: a step in a direction, taking back a
// push or a move, a move again, a restart, a hint, the help; opening a collection and
// going back to the shipped levels; copying the board or the moves, pasting; turning the
// view back to its default or looking straight down on the board, the more options
// dialog, the level grid; watching the best solution (of fewest moves or of fewest
// pushes) or giving up for the solver's, and the pause and the stop of what is watched.
#pragma once

namespace qs {

enum class PlayAction {
  None, Up, Down, Left, Right, UndoPush, UndoMove, RedoMove, Restart, Hint, Help,
  OpenCollection, ShippedLevels, CopyBoard, CopyMoves, Paste, ViewHome, TopView, MoreOptions, Levels,
  Watch, WatchPushes, GiveUp, ReplayPause, ReplayStop,
};

// The arrow key of a step's direction (vkUp...), 0 for an action that is no step.
int ArrowOf(PlayAction action);
// The step of an arrow key; None for any other key.
PlayAction StepActionOf(int arrow);

}  // namespace qs
