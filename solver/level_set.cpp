// Level-set reading on top of the game's own line reader.
#include "solver/level_set.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "game/level_file.h"

namespace qs::solver {
namespace {

// Line lengths as the game's reader sees the lines: a line ends at CR (an LF right
// after it belongs to that end), byte 26 ends the text.
std::vector<int> LineLengths(const std::string& bytes) {
  std::vector<int> lengths;
  int length = 0;
  bool open_line = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 26) break;
    if (byte == 13) {
      lengths.push_back(length);
      length = 0;
      open_line = false;
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      ++length;
      open_line = true;
    }
  }
  if (open_line) lengths.push_back(length);
  return lengths;
}

}  // namespace

LevelSetError ReadLevelSet(const std::string& path, std::vector<BoardMatrix>& levels) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {path + ": " + SystemErrorText(errno)};
  std::ostringstream content;
  content << in.rdbuf();
  const std::string bytes = content.str();
  const std::vector<int> lengths = LineLengths(bytes);
  if (lengths.empty()) return {path + ": the file holds no level line (lines end in CR LF)"};
  std::vector<BoardMatrix> read;
  for (int line = 1; line <= static_cast<int>(lengths.size()); ++line) {
    if (lengths[line - 1] == 0) return {path + ":" + std::to_string(line) + ": the line is empty"};
    BoardMatrix board;
    if (FileResult result = DecodeLevelText(bytes, line, board); !result) {
      return {path + ":" + std::to_string(line) + ": " + result.message};
    }
    for (int k = 1; k <= kCellCount; ++k) {
      if (board.Cell(k) < ccFloor || board.Cell(k) > ccWorkerOnPlace) {
        return {path + ":" + std::to_string(line) + ": character " + std::to_string(k) +
                " decodes to cell code " + std::to_string(board.Cell(k)) +
                ", not a code 0..6 (not a level line?)"};
      }
    }
    read.push_back(board);
  }
  levels = std::move(read);
  return {};
}

std::string EncodeLevelSet(const std::vector<BoardMatrix>& levels) {
  std::string bytes;
  for (const BoardMatrix& board : levels) bytes += EncodeLevelLine(board, LineEnd::CrLf);
  return bytes;
}

}  // namespace qs::solver
