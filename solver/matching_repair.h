// The matching bound of the last box set asked for, kept with its dual prices, so
// that the next box set, a few pushes away, is solved by one augmenting path per
// moved box instead of from scratch.
#pragma once

#include <array>

#include "solver/cell_set.h"
#include "solver/matching_bound.h"
#include "solver/push_distances.h"

namespace qs::solver {

class RepairedMatching {
 public:
  // The same bound as MatchingLowerBound(distances, boxes, duals), and the same kind of
  // pairing and prices (an optimal one; with ties, not always the same one). Every
  // call must pass the same `distances`.
  int Bound(const PushDistances& distances, const CellSet& boxes, MatchingDuals* duals = nullptr);

 private:
  // Moved boxes up to this share of the boxes are repaired; more are solved afresh.
  static constexpr int kRepairShare = 2;
  static constexpr int kMissing = 10000;  // cost of a pairing that cannot happen
  void SolveAfresh(const PushDistances& distances, const CellSet& boxes);
  // Gives column `column` the box on `cell`, its row left without a box.
  void ReplaceColumn(const PushDistances& distances, int column, int cell);
  // One phase of the Hungarian method: a shortest augmenting path from `row`.
  void Augment(int row);
  int Total() const;
  void WriteDuals(MatchingDuals& duals) const;

  // Rows are places, columns boxes, both from 1 (row and column 0 are the method's
  // sentinel); only square problems are kept (as many boxes as places).
  bool kept_ = false;
  const PushDistances* distances_ = nullptr;
  int size_ = 0;
  CellSet boxes_;
  std::array<std::array<int, kMaxMatchedBoxes + 1>, kMaxMatchedBoxes + 1> cost_;
  std::array<int, kMaxMatchedBoxes + 1> row_price_, column_price_, row_of_column_, cell_of_column_;
  std::array<int, kCells> column_of_cell_;
  // The method's work space for one phase.
  std::array<int, kMaxMatchedBoxes + 1> way_, slack_;
  std::array<bool, kMaxMatchedBoxes + 1> used_;
};

}  // namespace qs::solver
