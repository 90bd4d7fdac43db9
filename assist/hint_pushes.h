// Reading a hint out of a solution: the first box it pushes and where that box goes.
#pragma once

#include <string>
#include <vector>

#include "game/assist_view.h"
#include "game/cell_codes.h"

namespace qs::assist {

// The pushes of the first box a LURD solution pushes, in order, up to the first push of
// another box; empty when the solution pushes nothing or does not fit the board.
// `board` holds the worker (code 2 or 6).
std::vector<HintPush> FirstBoxRun(const BoardMatrix& board, const std::string& lurd);

}  // namespace qs::assist
