// A set of board cells (0..99, row-major) packed into 128 bits: the solver's box sets.
#pragma once

#include <bit>
#include <cstdint>

namespace qs::solver {

struct CellSet {
  uint64_t lo = 0;  // cells 0..63
  uint64_t hi = 0;  // cells 64..127

  bool Has(int cell) const {
    return cell < 64 ? (lo >> cell) & 1u : (hi >> (cell - 64)) & 1u;
  }
  void Add(int cell) {
    if (cell < 64) lo |= uint64_t{1} << cell; else hi |= uint64_t{1} << (cell - 64);
  }
  void Remove(int cell) {
    if (cell < 64) lo &= ~(uint64_t{1} << cell); else hi &= ~(uint64_t{1} << (cell - 64));
  }
  int Count() const { return std::popcount(lo) + std::popcount(hi); }
  bool Empty() const { return lo == 0 && hi == 0; }
  bool Contains(const CellSet& other) const {
    return (lo & other.lo) == other.lo && (hi & other.hi) == other.hi;
  }
  CellSet Minus(const CellSet& other) const { return {lo & ~other.lo, hi & ~other.hi}; }

  // Calls fn(cell) for every member, in increasing order.
  template <typename Fn>
  void ForEach(Fn&& fn) const {
    for (uint64_t bits = lo; bits; bits &= bits - 1) fn(std::countr_zero(bits));
    for (uint64_t bits = hi; bits; bits &= bits - 1) fn(64 + std::countr_zero(bits));
  }

  bool operator==(const CellSet&) const = default;
};

}  // namespace qs::solver
