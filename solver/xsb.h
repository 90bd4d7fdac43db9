// XSB text, the usual plain-text form of box-pushing levels: '#' wall, '@' worker,
// '+' worker on a place, '$' box, '*' box on a place, '.' place, ' ' floor
// ('-' and '_' also read as floor).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/cell_codes.h"

namespace qs::solver {

struct XsbLevel {
  BoardMatrix board;  // level codes, worker marked 2 or 6
  int first_line = 0; // line of the text where the level starts (1-based)
};

struct XsbError {
  int line = 0;        // 1-based line of the text, 0 when it concerns the whole text
  std::string reason;  // empty when the text was read
  bool ok() const { return reason.empty(); }
};

// Reads every level of an XSB text. Levels are separated by blank lines or by any
// line that is not board text (titles, comments). A level smaller than 10 x 10 is
// placed top-left and padded with floor; a larger one is an error.
XsbError ParseXsb(const std::string& text, std::vector<XsbLevel>& levels);

// A board row: only board characters, and at least one that is not plain space.
bool IsXsbRow(std::string_view line);
// The level code of a board character (floor for anything that is not one).
int XsbCode(char c);
// Why `line`, which holds a character no board row may hold, is not a board row.
std::string StrayCharacterReason(std::string_view line);

// One level as XSB rows, trailing floor trimmed, each row ending in '\n'.
std::string FormatXsb(const BoardMatrix& board);

}  // namespace qs::solver
