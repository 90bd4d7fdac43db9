// XSB reading and writing.
#include "solver/xsb.h"

#include <string_view>
#include <vector>

namespace qs::solver {
namespace {

constexpr std::string_view kBoardCharacters = "#@+$*. -_";

int CodeOf(char c) {
  switch (c) {
    case '#': return ccWall;
    case '@': return ccWorker;
    case '+': return ccWorkerOnPlace;
    case '$': return ccBox;
    case '*': return ccBoxOnPlace;
    case '.': return ccPlace;
    default: return ccFloor;
  }
}

char CharOf(int32_t code) {
  switch (code) {
    case ccWall: return '#';
    case ccWorker: return '@';
    case ccWorkerOnPlace: return '+';
    case ccBox: return '$';
    case ccBoxOnPlace: return '*';
    case ccPlace: return '.';
    default: return ' ';
  }
}

// A board row: only board characters, and at least one that is not plain space.
bool IsBoardRow(std::string_view line) {
  if (line.find_first_not_of(' ') == std::string_view::npos) return false;
  return line.find_first_not_of(kBoardCharacters) == std::string_view::npos;
}

}  // namespace

XsbError ParseXsb(const std::string& text, std::vector<XsbLevel>& levels) {
  std::vector<XsbLevel> read;
  std::vector<std::string> rows;
  int rows_start = 0;
  auto finish_level = [&]() -> XsbError {
    if (rows.empty()) return {};
    XsbLevel level;
    level.first_line = rows_start;
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        level.board(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = CodeOf(rows[r][c]);
      }
    }
    read.push_back(level);
    rows.clear();
    return {};
  };

  int line_number = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (!IsBoardRow(line)) {
      finish_level();
      continue;
    }
    if (rows.empty()) rows_start = line_number;
    if (line.size() > static_cast<size_t>(kBoardSize)) {
      return {line_number, "the row is " + std::to_string(line.size()) +
                               " cells wide; a level may be at most 10 x 10"};
    }
    if (rows.size() == static_cast<size_t>(kBoardSize)) {
      return {line_number, "the level starting on line " + std::to_string(rows_start) +
                               " has more than 10 rows; a level may be at most 10 x 10"};
    }
    rows.push_back(line);
  }
  finish_level();
  if (read.empty()) return {0, "the text holds no level"};
  levels = std::move(read);
  return {};
}

std::string FormatXsb(const BoardMatrix& board) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kBoardSize; ++row) {
    std::string line;
    for (int col = 1; col <= kBoardSize; ++col) line.push_back(CharOf(board(row, col)));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    rows.push_back(line);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const std::string& line : rows) {
    // An all-floor row above the level's last row is written as '-' so that it is
    // not read as a blank line between levels.
    text += line.empty() ? "-" : line;
    text += '\n';
  }
  return text;
}

}  // namespace qs::solver
