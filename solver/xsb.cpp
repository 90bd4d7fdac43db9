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

// Names a character for a message: 'x', "tab", or its byte value.
std::string Describe(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\t') return "a tab";
  if (byte < 32 || byte >= 127) return "byte " + std::to_string(byte);
  return std::string("'") + c + "'";
}

// A line that is neither a board row nor blank, but holds a board row with a stray
// character in it: it starts with a wall, or it sits between two rows of one level.
bool LooksLikeBrokenRow(std::string_view line, bool inside_level, bool next_is_row) {
  if (!line.empty() && line.front() == ';') return false;
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  return line[first] == '#' || (inside_level && next_is_row);
}

std::string StrayReason(std::string_view line) {
  const size_t at = line.find_first_not_of(kBoardCharacters);
  return "stray character " + Describe(line[at]) + " in column " + std::to_string(at + 1) +
         " of a board row; rows hold only # @ + $ * . - _ and spaces";
}

std::string CleanLine(const std::string& text, size_t pos, size_t end) {
  std::string line = text.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

}  // namespace

bool IsXsbRow(std::string_view line) { return IsBoardRow(line); }
int XsbCode(char c) { return CodeOf(c); }
std::string StrayCharacterReason(std::string_view line) { return StrayReason(line); }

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
  // A UTF-8 byte-order mark, as some editors write, is not part of the first line.
  size_t pos = std::string_view(text).starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = CleanLine(text, pos, end);
    pos = end + 1;
    ++line_number;
    if (!IsBoardRow(line)) {
      size_t next_end = pos < text.size() ? text.find('\n', pos) : std::string::npos;
      if (next_end == std::string::npos) next_end = text.size();
      const bool next_is_row = pos < text.size() && IsBoardRow(CleanLine(text, pos, next_end));
      if (LooksLikeBrokenRow(line, !rows.empty(), next_is_row)) return {line_number, StrayReason(line)};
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
