// The Hungarian method kept between calls: a moved box's column gets its new costs and
// a price that keeps every price pair within its cost, its row loses its box, and one
// phase of the method from that row pairs it again. The prices stay feasible and tight
// on the pairs chosen, so the result is as optimal as a fresh solve.
#include "solver/matching_repair.h"

#include <algorithm>
#include <limits>

namespace qs::solver {
namespace {
constexpr int kInf = std::numeric_limits<int>::max() / 4;
}  // namespace

int RepairedMatching::Bound(const PushDistances& distances, const CellSet& boxes, MatchingDuals* duals) {
  const int rows = distances.PlaceCount();
  if (rows == 0) return 0;
  const int count = boxes.Count();
  if (count < rows) return kNoMatching;
  if (count != rows || count > kMaxMatchedBoxes) {
    kept_ = false;
    return MatchingLowerBound(distances, boxes, duals);
  }
  if (kept_ && (distances_ != &distances || size_ != rows)) kept_ = false;
  if (kept_ && boxes != boxes_) {
    const CellSet gone = boxes_.Minus(boxes), came = boxes.Minus(boxes_);
    if (gone.Count() * kRepairShare > size_) {
      kept_ = false;
    } else {
      std::array<int, kMaxMatchedBoxes> came_cells, free_rows;
      int moved = 0, freed = 0;
      came.ForEach([&](int cell) { came_cells[moved++] = cell; });
      moved = 0;
      gone.ForEach([&](int cell) {
        const int column = column_of_cell_[cell];
        free_rows[freed++] = row_of_column_[column];
        ReplaceColumn(distances, column, came_cells[moved++]);
      });
      boxes_ = boxes;
      for (int k = 0; k < freed; ++k) Augment(free_rows[k]);
      // Prices only matter by their sums over a row and a column: shifting them keeps
      // them small however long the chain of repairs.
      const int shift = row_price_[1];
      for (int i = 1; i <= size_; ++i) {
        row_price_[i] -= shift;
        column_price_[i] += shift;
      }
    }
  }
  if (!kept_) SolveAfresh(distances, boxes);
  if (duals != nullptr) WriteDuals(*duals);
  return Total();
}

void RepairedMatching::SolveAfresh(const PushDistances& distances, const CellSet& boxes) {
  distances_ = &distances;
  size_ = distances.PlaceCount();
  boxes_ = boxes;
  int column = 0;
  boxes.ForEach([&](int cell) {
    ++column;
    cell_of_column_[column] = cell;
    column_of_cell_[cell] = column;
  });
  for (int r = 1; r <= size_; ++r) {
    for (int c = 1; c <= size_; ++c) {
      const uint8_t d = distances.Distance(r - 1, cell_of_column_[c]);
      cost_[r][c] = d == kUnreachable ? kMissing : static_cast<int>(d);
    }
  }
  std::fill_n(row_price_.begin(), size_ + 1, 0);
  std::fill_n(column_price_.begin(), size_ + 1, 0);
  std::fill_n(row_of_column_.begin(), size_ + 1, 0);
  for (int r = 1; r <= size_; ++r) Augment(r);
  kept_ = true;
}

void RepairedMatching::ReplaceColumn(const PushDistances& distances, int column, int cell) {
  int price = kInf;
  for (int r = 1; r <= size_; ++r) {
    const uint8_t d = distances.Distance(r - 1, cell);
    cost_[r][column] = d == kUnreachable ? kMissing : static_cast<int>(d);
    price = std::min(price, cost_[r][column] - row_price_[r]);
  }
  column_price_[column] = price;
  row_of_column_[column] = 0;
  cell_of_column_[column] = cell;
  column_of_cell_[cell] = column;
}

void RepairedMatching::Augment(int row) {
  const int n = size_;
  row_of_column_[0] = row;
  column_price_[0] = 0;
  int c0 = 0;
  std::fill_n(slack_.begin(), n + 1, kInf);
  std::fill_n(used_.begin(), n + 1, false);
  do {
    used_[c0] = true;
    const int r0 = row_of_column_[c0];
    const int price0 = row_price_[r0];
    const auto& costs = cost_[r0];
    int delta = kInf, c1 = 0;
    for (int c = 1; c <= n; ++c) {
      if (used_[c]) continue;
      const int reduced = costs[c] - price0 - column_price_[c];
      if (reduced < slack_[c]) {
        slack_[c] = reduced;
        way_[c] = c0;
      }
      if (slack_[c] < delta) {
        delta = slack_[c];
        c1 = c;
      }
    }
    for (int c = 0; c <= n; ++c) {
      if (used_[c]) {
        row_price_[row_of_column_[c]] += delta;
        column_price_[c] -= delta;
      } else {
        slack_[c] -= delta;
      }
    }
    c0 = c1;
  } while (row_of_column_[c0] != 0);
  do {
    const int c1 = way_[c0];
    row_of_column_[c0] = row_of_column_[c1];
    c0 = c1;
  } while (c0 != 0);
}

int RepairedMatching::Total() const {
  int total = 0;
  for (int c = 1; c <= size_; ++c) total += cost_[row_of_column_[c]][c];
  return total >= kMissing ? kNoMatching : total;
}

void RepairedMatching::WriteDuals(MatchingDuals& duals) const {
  duals.count = size_;
  for (int c = 1; c <= size_; ++c) {
    duals.box_cells[c - 1] = cell_of_column_[c];
    duals.place_of_box[c - 1] = row_of_column_[c] - 1;
    duals.box_price[c - 1] = column_price_[c];
  }
  for (int r = 1; r <= size_; ++r) duals.place_price[r - 1] = row_price_[r];
}

}  // namespace qs::solver
