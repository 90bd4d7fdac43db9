// The generator's random source: mt19937_64 (its output is fixed by the C++
// standard) with our own range helper, so a seed gives the same levels everywhere.
#pragma once

#include <cstdint>
#include <random>

namespace qs::levelgen {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : engine_(seed) {}
  // Uniform in 0..n-1 (n > 0); the tiny modulo bias does not matter here.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace qs::levelgen
