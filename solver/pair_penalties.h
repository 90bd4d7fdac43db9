// Exact push counts for two boxes alone on the board, and the extra pushes they add to
// the matching bound where two boxes get in each other's way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/matching_bound.h"
#include "solver/push_distances.h"
#include "solver/puzzle.h"

namespace qs::solver {

class PairPenalties {
 public:
  // Works out, for every pair of places, the fewest pushes that bring two boxes from
  // any two cells onto them with no other box on the board, the worker starting
  // wherever suits best: one backward search of pulls per pair of places.
  PairPenalties(const Puzzle& puzzle, const PushDistances& distances);

  // Fewest pushes for boxes on cells a and b alone onto places i and j (either box on
  // either place), kUnreachable when they cannot get there.
  uint8_t Pair(int a, int b, int i, int j) const;

  // Pushes to add to the matching bound `duals` came from: the sum, over disjoint pairs
  // of boxes, of what each pair needs beyond its prices. Every box must be needed on a
  // place (as many boxes as places).
  int Penalty(const MatchingDuals& duals) const;

  size_t MemoryBytes() const { return table_.capacity() + blocking_.capacity() / 8; }
  // What the tables of a board with this many places take.
  static size_t BytesFor(int places) {
    return static_cast<size_t>(places * (places - 1) / 2) * kCells * kCells + kCells * kCells / 8;
  }

 private:
  static int PairIndex(int i, int j) { return j * (j - 1) / 2 + i; }  // i < j
  size_t At(int a, int b, int i, int j) const;
  void SearchBack(const Puzzle& puzzle, int first_place, int second_place, int place_pair);

  int places_ = 0;
  int place_pairs_ = 0;
  // Per pair of cells (a < b), the counts for every pair of places side by side, so
  // that a penalty reads one short run.
  std::vector<uint8_t> table_;
  // Per pair of cells (a < b): on some pair of places the two boxes need more pushes
  // than their distances. Only such pairs can have a penalty.
  std::vector<bool> blocking_;
};

}  // namespace qs::solver
