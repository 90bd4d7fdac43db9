// Telling levels apart up to the board's 8 rotations and mirrors and up to where
// the room sits on the board.
#pragma once

#include <string>

#include "game/cell_codes.h"

namespace qs::solver {

// The same text for two boards exactly when one is a rotation or mirror of the
// other, shifted anywhere on the board.
std::string CanonicalKey(const BoardMatrix& board);

}  // namespace qs::solver
