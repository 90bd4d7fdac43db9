// Canonical key: crop each of the 8 transforms to the box around its non-floor
// cells and keep the smallest text.
#include "solver/board_symmetry.h"

#include <algorithm>

namespace qs::solver {
namespace {

std::string Cropped(const BoardMatrix& board) {
  int top = kBoardSize, bottom = 1, left = kBoardSize, right = 1;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      if (board(r, c) == ccFloor) continue;
      top = std::min(top, r); bottom = std::max(bottom, r);
      left = std::min(left, c); right = std::max(right, c);
    }
  }
  std::string text;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) text.push_back(static_cast<char>('0' + board(r, c)));
    text.push_back('/');
  }
  return text;
}

}  // namespace

std::string CanonicalKey(const BoardMatrix& board) {
  std::string best;
  for (int transform = 0; transform < 8; ++transform) {
    BoardMatrix turned;
    for (int r = 1; r <= kBoardSize; ++r) {
      for (int c = 1; c <= kBoardSize; ++c) {
        int rr = r, cc = c;
        if (transform & 1) std::swap(rr, cc);           // mirror on the diagonal
        if (transform & 2) rr = kBoardSize + 1 - rr;    // flip rows
        if (transform & 4) cc = kBoardSize + 1 - cc;    // flip columns
        turned(rr, cc) = board(r, c);
      }
    }
    std::string text = Cropped(turned);
    if (best.empty() || text < best) best = text;
  }
  return best;
}

}  // namespace qs::solver
