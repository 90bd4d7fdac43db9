// The Zobrist words, from a fixed-seed splitmix64 so hashes are the same every run.
#include "solver/zobrist.h"

namespace qs::solver {

Zobrist::Zobrist() {
  uint64_t state = 0x5175617272797374ULL;  // fixed seed
  auto next = [&state] {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  for (auto& key : box_) key = next();
  for (auto& key : worker_) key = next();
}

const Zobrist& Zobrist::Keys() {
  static const Zobrist keys;
  return keys;
}

}  // namespace qs::solver
