// Exact push counts for a few boxes alone filling a group of neighbouring places, and
// the extra pushes they add to the matching bound where boxes crowd into a group.
#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <vector>

#include "solver/matching_bound.h"
#include "solver/push_distances.h"
#include "solver/puzzle.h"

namespace qs::solver {

class PlaceGroups {
 public:
  static constexpr int kMostGroupPlaces = 6;

  // Splits the places into groups of neighbouring places, each small enough that its
  // table (every set of as many live cells as it has places) stays within
  // `most_entries`, and works out each table by one backward search of pulls.
  PlaceGroups(const Puzzle& puzzle, const PushDistances& distances, size_t most_entries);

  // Fewest pushes for boxes on `cells` alone (as many as group `group` has places)
  // onto the group's places, the worker starting wherever suits best; kUnreachable
  // when they cannot get there.
  uint8_t Fill(int group, const std::vector<int>& cells) const;
  int GroupCount() const { return static_cast<int>(groups_.size()); }
  // The place indices (as in PushDistances) of a group.
  const std::vector<int>& GroupPlaces(int group) const { return groups_[group].places; }

  // Pushes to add to the matching bound `duals` came from: over the groups, what the
  // cheapest boxes to fill each group need beyond their prices. Every box must be
  // needed on a place (as many boxes as places).
  int Penalty(const MatchingDuals& duals) const;

  size_t MemoryBytes() const;
  // At most what the tables of a board with this many places take, the search's
  // marks included.
  static size_t BytesFor(int places, size_t most_entries) {
    return static_cast<size_t>(places) * most_entries + most_entries * kCells / 8;
  }

 private:
  struct Group {
    std::vector<int> places;  // place indices
    std::vector<uint8_t> fill;  // by the set of live cells, in combination order
    std::vector<std::array<uint8_t, kCells>> distances;  // a lone box's, per place
  };
  size_t Index(const int* live_sorted, int count) const;
  void SearchBack(const Puzzle& puzzle, const PushDistances& distances, Group& group) const;
  // `chosen`: the live cells of the boxes the matching sends to the group (reordered),
  // `box_prices` the sum of their prices.
  int GroupGain(const Group& group, const MatchingDuals& duals, const int* live, int* chosen, int box_prices) const;

  std::vector<int> live_of_cell_;  // -1 for a dead cell or a wall
  int live_count_ = 0;
  std::vector<std::vector<size_t>> choose_;  // choose_[n][r]
  std::vector<Group> groups_;
  std::vector<int> group_of_place_;  // -1 for a place in no group
};

}  // namespace qs::solver
