// Boards with their titles, as the level grid shows them: the levels of a
// level file in their order ("1", "2", ...), or any other collection a caller makes.
#pragma once

#include <string>
#include <vector>

#include "game/cell_codes.h"

namespace qs {

struct TitledBoard {
  std::string title;
  BoardMatrix board;  // the cell codes as the file holds them (worker marked 2 or 6)
};

// Every full line of the level file's bytes, up to `max_levels`, titled by its number.
// A line shorter than a board ends the list.
std::vector<TitledBoard> LevelsOfText(const std::string& bytes, int max_levels);

// The same from the file at `path`; an unreadable file is an empty list, and `problem`
// (when given) receives why, naming the file.
std::vector<TitledBoard> ReadLevelList(const std::string& path, int max_levels, std::string* problem = nullptr);

}  // namespace qs
