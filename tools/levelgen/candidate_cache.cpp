// Text form of the candidate list (see candidate_cache.h).
#include "tools/levelgen/candidate_cache.h"

#include <sstream>

namespace qs::levelgen {

std::string EncodeCandidates(const std::vector<GeneratedLevel>& candidates) {
  std::string text;
  for (const GeneratedLevel& c : candidates) {
    std::string board;
    // Each cell 1..kCellCount becomes one digit, so only codes 0..9 round-trip; DecodeCandidates
    // rejects any other character.
    for (int k = 1; k <= kCellCount; ++k) board.push_back(static_cast<char>('0' + c.board.Cell(k)));
    // Fields are space-separated, so the lurd must hold no whitespace, and an empty lurd makes the
    // line fail to decode.
    text += std::to_string(c.boxes) + ' ' + std::to_string(c.pushes) + ' ' + std::to_string(c.moves) +
            ' ' + std::to_string(c.box_lines) + ' ' + std::to_string(c.effort) + ' ' + board + ' ' +
            c.lurd + '\n';
  }
  return text;
}

bool DecodeCandidates(const std::string& text, std::vector<GeneratedLevel>& candidates) {
  std::istringstream lines(text);
  std::string line;
  // Lines are appended to candidates without clearing it, and lines before a bad one stay added;
  // empty text returns true with nothing added.
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    GeneratedLevel c;
    std::string board;
    if (!(fields >> c.boxes >> c.pushes >> c.moves >> c.box_lines >> c.effort >> board >> c.lurd)) return false;
    if (board.size() != static_cast<size_t>(kCellCount)) return false;
    for (int k = 1; k <= kCellCount; ++k) {
      const int code = board[k - 1] - '0';
      if (code < 0 || code > 9) return false;
      c.board.Cell(k) = code;
    }
    candidates.push_back(std::move(c));
  }
  return true;
}

}  // namespace qs::levelgen
