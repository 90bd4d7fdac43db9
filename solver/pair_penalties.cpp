// Pair table by backward search of pulls; penalties from the matching's dual prices.
//
// Why the matching plus the penalty never exceeds the pushes still needed. Take any
// solution; it ends with box k on place pi(k), pi one-to-one. Its pushes of the boxes of
// a pair S alone, with every other box and its pushes taken away, still play: the worker
// only walks where it walked, and a box only moves onto cells that were free with more
// boxes about. So they number at least E(S, pi(S)), the table's exact count for S (from
// the worker's best start). Every other box k needs at least d(k, pi(k)) pushes, and the
// prices of the matching satisfy u(p) + v(k) <= d(k, p), their sum over all places and
// boxes being the matching M. For disjoint pairs S1..Sm:
//   pushes >= sum_i E(Si, pi(Si)) + sum_{k in no pair} (u(pi(k)) + v(k))
//          =  M + sum_i [E(Si, pi(Si)) - u(pi(Si)) - v(Si)]
//          >= M + sum_i min_T [E(Si, T) - u(T) - v(Si)],  T any two places.
// Each term is at least 0 (E(S, T) is at least the cheapest pairing of S with T, which
// the prices do not exceed), and it is 0 unless the two boxes get in each other's way
// on the places the matching gave them, so only those pairs are looked at.
// Parity: a push moves one box one cell, so each box's pushes have the parity of the
// row-plus-column distance from its cell to its final place, and the sum over all boxes
// has the same parity for every pairing of boxes with places, the matching's included.
// So the pushes still needed have the parity of M, and an odd penalty rounds up.
#include "solver/pair_penalties.h"

#include <algorithm>
#include <array>

#include "solver/cell_bits.h"

namespace qs::solver {
namespace {

constexpr size_t kCellPairs = size_t{kCells} * kCells;

uint32_t Pack(int a, int b, int worker) {
  if (a > b) std::swap(a, b);
  return static_cast<uint32_t>((a * kCells + b) * kCells + worker);
}

}  // namespace

PairPenalties::PairPenalties(const Puzzle& puzzle, const PushDistances& distances)
    : places_(distances.PlaceCount()), place_pairs_(places_ * (places_ - 1) / 2) {
  table_.assign(static_cast<size_t>(place_pairs_) * kCellPairs, kUnreachable);
  for (int j = 1; j < places_; ++j) {
    for (int i = 0; i < j; ++i) SearchBack(puzzle, distances.PlaceCell(i), distances.PlaceCell(j), PairIndex(i, j));
  }
  blocking_.assign(kCellPairs, false);
  for (int a = 0; a < kCells; ++a) {
    for (int b = a + 1; b < kCells; ++b) {
      for (int j = 1; j < places_ && !blocking_[a * kCells + b]; ++j) {
        for (int i = 0; i < j; ++i) {
          const int exact = table_[At(a, b, i, j)];
          if (exact == kUnreachable) continue;
          const int apart = std::min(distances.Distance(i, a) + distances.Distance(j, b),
                                     distances.Distance(j, a) + distances.Distance(i, b));
          if (exact > apart) {
            blocking_[a * kCells + b] = true;
            break;
          }
        }
      }
    }
  }
}

size_t PairPenalties::At(int a, int b, int i, int j) const {
  if (a > b) std::swap(a, b);
  if (i > j) std::swap(i, j);
  return static_cast<size_t>(a * kCells + b) * place_pairs_ + PairIndex(i, j);
}

uint8_t PairPenalties::Pair(int a, int b, int i, int j) const {
  if (a == b || i == j) return kUnreachable;
  return table_[At(a, b, i, j)];
}

// Breadth first from the two boxes on their places (the worker in any region), one
// pull at a time: the worker, beside a box, steps away from it and drags it along.
// The first time a pair of cells is met is its fewest pushes over all worker cells.
void PairPenalties::SearchBack(const Puzzle& puzzle, int first_place, int second_place, int place_pair) {
  const Bits open = OpenBits(puzzle);
  std::vector<bool> seen(kCellPairs * kCells, false);
  std::vector<uint32_t> layer, next;
  auto visit = [&](int a, int b, int worker, int pushes) {
    const uint32_t key = Pack(a, b, worker);
    if (seen[key]) return;
    seen[key] = true;
    next.push_back(key);
    uint8_t& best = table_[static_cast<size_t>(std::min(a, b) * kCells + std::max(a, b)) * place_pairs_ + place_pair];
    if (best == kUnreachable) best = static_cast<uint8_t>(std::min(pushes, int{kUnreachable} - 1));
  };
  const Bits boxes_at_start = (Bits(1) << first_place) | (Bits(1) << second_place);
  for (Bits rest = open & ~boxes_at_start; rest;) {
    const int cell = LowestCell(rest);
    rest &= ~Flood(Bits(1) << cell, open & ~boxes_at_start);
    visit(first_place, second_place, cell, 0);
  }
  for (int pushes = 1; !next.empty(); ++pushes) {
    layer.swap(next);
    next.clear();
    for (const uint32_t key : layer) {
      const int worker = static_cast<int>(key % kCells);
      const int pair = static_cast<int>(key / kCells);
      const std::array<int, 2> boxes = {pair / kCells, pair % kCells};
      const Bits box_bits = (Bits(1) << boxes[0]) | (Bits(1) << boxes[1]);
      const Bits region = Flood(Bits(1) << worker, open & ~box_bits);
      for (int k = 0; k < 2; ++k) {
        const int box = boxes[k], other = boxes[1 - k];
        for (int dir = 0; dir < kDirections; ++dir) {
          const int stand = Step(box, dir), back = Step(stand, dir);
          if (stand == kNoCell || !((region >> stand) & 1) || !puzzle.Open(back) || back == other) continue;
          const Bits moved = (Bits(1) << stand) | (Bits(1) << other);
          visit(stand, other, LowestCell(Flood(Bits(1) << back, open & ~moved)), pushes);
        }
      }
    }
  }
}

namespace {

struct Candidate {
  int gain;
  uint64_t boxes;  // the pair's two boxes as bits of their indices
};
constexpr int kMostCandidates = 32;  // more are left out: any set of pairs keeps the bound
constexpr int kExactChoice = 12;     // up to this many, the best set of disjoint pairs

// The largest total gain of disjoint pairs among candidates[0..count), none using `used`.
int BestDisjoint(const Candidate* candidates, int count, uint64_t used) {
  if (count == 0) return 0;
  const int without = BestDisjoint(candidates + 1, count - 1, used);
  if (used & candidates->boxes) return without;
  return std::max(without, candidates->gain + BestDisjoint(candidates + 1, count - 1, used | candidates->boxes));
}

}  // namespace

int PairPenalties::Penalty(const MatchingDuals& duals) const {
  std::array<Candidate, kMostCandidates> candidates;
  int count = 0;
  const int n = duals.count;
  for (int k = 0; k < n; ++k) {
    const int i = duals.place_of_box[k];
    if (i < 0) continue;
    for (int l = k + 1; l < n; ++l) {
      const int j = duals.place_of_box[l];
      if (j < 0) continue;
      const int a = duals.box_cells[k], b = duals.box_cells[l];
      if (!blocking_[a * kCells + b]) continue;
      const int prices = duals.box_price[k] + duals.box_price[l];
      // On their own places the prices are the two distances: no extra, no penalty.
      if (Pair(a, b, i, j) <= duals.place_price[i] + duals.place_price[j] + prices) continue;
      int gain = kNoMatching;
      const uint8_t* exact = &table_[At(a, b, 0, 1)];  // pair index 0; the rest follow
      for (int t = 1; t < places_ && gain > 0; ++t) {
        for (int s = 0; s < t; ++s, ++exact) {
          if (*exact == kUnreachable) continue;
          gain = std::min(gain, *exact - duals.place_price[s] - duals.place_price[t] - prices);
        }
      }
      if (gain > 0 && gain < kNoMatching && count < kMostCandidates) {
        candidates[count++] = {gain, (uint64_t{1} << k) | (uint64_t{1} << l)};
      }
    }
  }
  int total = 0;
  if (count <= kExactChoice) {
    total = BestDisjoint(candidates.data(), count, 0);
  } else {
    // Many candidates: the largest gains first.
    std::sort(candidates.begin(), candidates.begin() + count,
              [](const Candidate& x, const Candidate& y) { return x.gain > y.gain; });
    uint64_t used = 0;
    for (int c = 0; c < count; ++c) {
      if (used & candidates[c].boxes) continue;
      used |= candidates[c].boxes;
      total += candidates[c].gain;
    }
  }
  return total + (total & 1);
}

}  // namespace qs::solver
