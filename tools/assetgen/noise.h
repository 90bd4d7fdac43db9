// Deterministic procedural noise: integer hashing, a small random generator, periodic
// gradient noise and fractal sums (seamless when the period divides the picture), and
// periodic cell (Worley) noise for stones, pebbles and tiles.
#pragma once

#include <cstdint>

namespace assetgen {

uint32_t Hash(int x, int y, uint32_t seed);
float HashUnit(int x, int y, uint32_t seed);  // 0..1

// Small deterministic generator (splitmix64); same sequence on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  float Unit();                        // 0..1
  float Range(float low, float high);
  int Int(int low, int high);          // inclusive

 private:
  uint64_t state_;
};

// Gradient noise at (x, y) with integer lattice wrapping every `period` cells; about -1..1.
float GradientNoise(float x, float y, int period, uint32_t seed);
// Fractal sum of gradient noise over u, v in 0..1 (one period across), 0..1 result.
// Octave k has period base_period * 2^k, so the result tiles over the unit square.
float Fbm(float u, float v, int base_period, int octaves, uint32_t seed, float gain = 0.5f);

struct CellSample {
  float f1;      // distance to the nearest feature point, in cell units
  float f2;      // distance to the second nearest
  uint32_t id;   // hash of the nearest cell, stable per cell
};
// Cell noise over u, v in 0..1 with `cells` cells across; seamless.
CellSample CellNoise(float u, float v, int cells, uint32_t seed, float jitter = 0.8f);

}  // namespace assetgen
