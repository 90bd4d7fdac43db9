// Small boards for tests, written as XSB-like rows: '#' wall, '@' worker, '+' worker
// on place, '$' box, '*' box on place, '.' place, ' ' floor, '?' an unknown code (9).
#pragma once

#include <string>
#include <vector>

#include "game/cell_codes.h"
#include "game/level_file.h"

namespace qs::testing {

inline BoardMatrix BoardFromRows(const std::vector<std::string>& rows) {
  BoardMatrix m;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      char ch = (r - 1 < static_cast<int>(rows.size()) && c - 1 < static_cast<int>(rows[r - 1].size()))
                    ? rows[r - 1][c - 1] : ' ';
      int32_t code = ccFloor;
      switch (ch) {
        case '#': code = ccWall; break;
        case '@': code = ccWorker; break;
        case '+': code = ccWorkerOnPlace; break;
        case '$': code = ccBox; break;
        case '*': code = ccBoxOnPlace; break;
        case '.': code = ccPlace; break;
        case '?': code = 9; break;
        default: code = ccFloor; break;
      }
      m(r, c) = code;
    }
  }
  return m;
}

inline std::string LevelTextFromRows(const std::vector<std::vector<std::string>>& levels) {
  std::string text;
  for (const auto& rows : levels) text += EncodeLevelLine(BoardFromRows(rows), LineEnd::CrLf);
  return text;
}

}  // namespace qs::testing
