// Boards as the text box-pushing programs trade: one level as XSB with its title and
// author, and a board pasted into the editor, checked to fit.
#pragma once

#include <string>

#include "game/cell_codes.h"

namespace qs::assist {

// The level codes (worker marked 2 or 6) as XSB rows, then "Title: " and "Author: "
// lines for those given.
std::string BoardAsXsb(const BoardMatrix& level, const std::string& title, const std::string& author);

struct EditorPaste {
  BoardMatrix board;    // level codes, worker marked, centred on the grid
  std::string message;  // why the text can't go into the editor; empty when it can
  bool ok() const { return message.empty(); }
};

// The first board of an XSB text for the editor: at most 10 x 10, at most 10 boxes,
// exactly one worker.
EditorPaste EditorBoardFromXsb(const std::string& text);

}  // namespace qs::assist
