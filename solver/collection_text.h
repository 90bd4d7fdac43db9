// Reading a collection of levels from text: XSB, .sok and plain-text level files, with
// lines ending in LF, CR LF or CR. Titles and authors are kept; every level that does
// not fit the game is listed with the line it starts on and the reason.
#pragma once

#include <functional>
#include <string_view>

#include "game/level_collection.h"

namespace qs::solver {

// The levels of `text` in file order. A board is a run of rows of board characters
// ("#@+$*.-_" and spaces) holding at least one wall. A level's title is a "Title:"
// line right under or over its board, else the text or comment line right over it;
// its author an "Author:" line there, else the collection's. "Title:" and "Author:"
// lines before the first level, apart from it, are the collection's own.
// A board that is larger than 10 x 10, holds a stray character, or fails a shape
// check (one worker, at most 10 boxes, places for its boxes, walls around the worker)
// is skipped and listed in `skipped`; nothing in the text is fatal. `progress`, when
// given, hears the share of the boards checked (0 to 1) every few hundred boards.
LevelCollection ReadCollectionText(std::string_view text, const std::function<void(double)>& progress = {});

}  // namespace qs::solver
