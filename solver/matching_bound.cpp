// Rectangular Hungarian method: places are rows, boxes columns (boxes >= places).
#include "solver/matching_bound.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qs::solver {
namespace {
constexpr int kMaxBoxes = kMaxMatchedBoxes;
// A total at or above this value is reported as kNoMatching.
constexpr int kMissing = 10000;  // cost of a pairing that cannot happen
}  // namespace

// Places are rows and boxes are columns; u and v are prices on them with u[r] + v[c] never above
// cost[r][c]. Each row is added by one shortest augmenting path, so after the last row the matched
// pairs form a cheapest assignment.
int MatchingLowerBound(const PushDistances& distances, const CellSet& boxes, MatchingDuals* duals) {
  const int rows = distances.PlaceCount();
  // Only the first rows + 1 and cols + 1 entries of the arrays below are used, and only
  // those are cleared: clearing all of them costs more than the method on 10 boxes.
  std::array<int, kMaxBoxes> box_cells;
  int cols = 0;
  // Only the first kMaxBoxes boxes in ForEach order enter the matching.
  boxes.ForEach([&](int cell) { if (cols < kMaxBoxes) box_cells[cols++] = cell; });
  // With no places the bound is 0 before any distance is read.
  if (rows == 0) return 0;
  if (cols < rows) return kNoMatching;

  // The costs read once into a dense matrix, 1-based as the method's indices are.
  std::array<std::array<int, kMaxBoxes + 1>, kMaxBoxes + 1> cost;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const uint8_t d = distances.Distance(r - 1, box_cells[c - 1]);
      // An unreachable pair stays in the matrix at cost kMissing, so a forced use of it pushes the
      // total past kMissing.
      cost[r][c] = d == kUnreachable ? kMissing : static_cast<int>(d);
    }
  }
  constexpr int kInf = std::numeric_limits<int>::max() / 4;
  std::array<int, kMaxBoxes + 1> u, v, match, way, minv;
  std::array<bool, kMaxBoxes + 1> used;
  std::fill_n(u.begin(), rows + 1, 0);
  std::fill_n(v.begin(), cols + 1, 0);
  std::fill_n(match.begin(), cols + 1, 0);
  std::fill_n(way.begin(), cols + 1, 0);
  for (int r = 1; r <= rows; ++r) {
    // Column 0 is the sentinel holding the row being added, so the path search starts from that
    // row.
    match[0] = r;
    int c0 = 0;
    std::fill_n(minv.begin(), cols + 1, kInf);
    std::fill_n(used.begin(), cols + 1, false);
    // Each pass finds the unused column with the smallest reduced cost, shifts the prices by that
    // delta so the column becomes tight, and stops once the column reached has no row yet.
    do {
      used[c0] = true;
      const int r0 = match[c0];
      const int ur0 = u[r0];
      const auto& row = cost[r0];
      int delta = kInf, c1 = 0;
      for (int c = 1; c <= cols; ++c) {
        if (used[c]) continue;
        const int cur = row[c] - ur0 - v[c];
        if (cur < minv[c]) { minv[c] = cur; way[c] = c0; }
        if (minv[c] < delta) { delta = minv[c]; c1 = c; }
      }
      // Used columns and their rows shift by delta in opposite directions, so every tight pair
      // stays tight and no price pair passes its cost.
      for (int c = 0; c <= cols; ++c) {
        if (used[c]) { u[match[c]] += delta; v[c] -= delta; }
        else minv[c] -= delta;
      }
      c0 = c1;
    } while (match[c0] != 0);
    // Following `way` back to the sentinel moves each row one column along the path, which gives
    // the new row a column and keeps every earlier row matched.
    do {
      const int c1 = way[c0];
      match[c0] = match[c1];
      c0 = c1;
    } while (c0);
  }
  int total = 0;
  for (int c = 1; c <= cols; ++c) {
    // A spare box has match 0 and adds nothing.
    if (match[c] != 0) total += cost[match[c]][c];
  }
  if (duals != nullptr) {
    duals->count = cols;
    for (int c = 1; c <= cols; ++c) {
      duals->box_cells[c - 1] = box_cells[c - 1];
      // A spare box gets place -1 (match 0 minus one).
      duals->place_of_box[c - 1] = match[c] - 1;
      duals->box_price[c - 1] = v[c];
    }
    for (int r = 1; r <= rows; ++r) duals->place_price[r - 1] = u[r];
  }
  return total >= kMissing ? kNoMatching : total;
}

// For example, two places whose nearest box is the same one, at 3 and 4 pushes, give 7 even though
// that box can serve only one place.
int CheapLowerBound(const PushDistances& distances, const CellSet& boxes) {
  const int places = distances.PlaceCount();
  std::array<int, kMaxBoxes> box_cells{};
  int count = 0;
  boxes.ForEach([&](int cell) { if (count < kMaxBoxes) box_cells[count++] = cell; });
  if (count < places) return kNoMatching;
  int by_places = 0;
  for (int p = 0; p < places; ++p) {
    // Starting at kUnreachable means a place that no box can reach keeps that value and ends the
    // search with kNoMatching.
    int nearest = kUnreachable;
    for (int b = 0; b < count; ++b) nearest = std::min<int>(nearest, distances.Distance(p, box_cells[b]));
    if (nearest == kUnreachable) return kNoMatching;
    by_places += nearest;
  }
  // Spare boxes need not reach any place, so the per-box sum only applies when boxes and places
  // are equal in number.
  if (count != places) return by_places;
  int by_boxes = 0;
  for (int b = 0; b < count; ++b) {
    const int nearest = distances.Nearest(box_cells[b]);
    if (nearest == kUnreachable) return kNoMatching;
    by_boxes += nearest;
  }
  return std::max(by_places, by_boxes);
}

}  // namespace qs::solver
