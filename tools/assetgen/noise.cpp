// Hashing, random numbers, periodic gradient noise, fractal sums and cell noise.
#include "noise.h"

#include <cmath>

namespace assetgen {
namespace {
// Mathematical modulo that stays non-negative for negative input, e.g. Wrap(-1, 4) = ((-1 % 4) +
// 4) % 4 = 3; n must be positive, and n of 0 divides by zero.
int Wrap(int v, int n) { return ((v % n) + n) % n; }
// Quintic 6t^5 - 15t^4 + 10t^3: maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope and curvature
// at both ends, so blends join smoothly from one lattice cell to the next.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
}  // namespace

// Seed and both coordinates are multiplied by separate constants and xored, then alternating
// shift-xor and multiply rounds spread every input bit over the result; equal inputs always give
// equal output.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Keeps the top 24 bits and divides by 2^24, so the result lies in [0, 1), never reaches 1, and is
// exact in a float mantissa.
float HashUnit(int x, int y, uint32_t seed) { return float(Hash(x, y, seed) >> 8) / 16777216.0f; }

// State advances by a fixed constant on each call and only the mixed copy is returned, so the
// sequence depends solely on the seed and the call count.
uint64_t Random::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// Top 24 bits over 2^24, giving [0, 1) like HashUnit.
float Random::Unit() { return float(Next() >> 40) / 16777216.0f; }
float Random::Range(float low, float high) { return low + (high - low) * Unit(); }
// Both ends are inclusive: Int(1, 6) takes Next() % 6, which is 0..5, and adds 1 to get 1..6.
int Random::Int(int low, int high) { return low + int(Next() % uint64_t(high - low + 1)); }

// Each lattice corner gets a unit gradient whose angle comes from hashing its wrapped index; its
// dot product with the offset to (x, y) is blended across the cell with Fade weights.
float GradientNoise(float x, float y, int period, uint32_t seed) {
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  auto dot_grad = [&](int cx, int cy, float dx, float dy) {
    // Wrapping before hashing makes corners period and 0 share a gradient, so the noise at x
    // equals the noise at x + period.
    float angle = HashUnit(Wrap(cx, period), Wrap(cy, period), seed) * 6.2831853f;
    return std::cos(angle) * dx + std::sin(angle) * dy;
  };
  float n00 = dot_grad(x0, y0, fx, fy);
  float n10 = dot_grad(x0 + 1, y0, fx - 1.0f, fy);
  float n01 = dot_grad(x0, y0 + 1, fx, fy - 1.0f);
  float n11 = dot_grad(x0 + 1, y0 + 1, fx - 1.0f, fy - 1.0f);
  float u = Fade(fx), v = Fade(fy);
  float top = n00 + (n10 - n00) * u;
  float bottom = n01 + (n11 - n01) * u;
  // The bilinear blend of the four dot products is scaled by 1.41421356 toward the -1..1 range the
  // header gives.
  return (top + (bottom - top) * v) * 1.41421356f;
}

// Octave k samples at u * period with the lattice wrapping at that period, so each octave wraps
// exactly once across u 0..1. Example: base 4, gain 0.5, 3 octaves use periods 4, 8, 16,
// amplitudes 1, 0.5, 0.25, total 1.75; seed + 101k keeps the octaves unlike.
float Fbm(float u, float v, int base_period, int octaves, uint32_t seed, float gain) {
  float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
  int period = base_period;
  for (int k = 0; k < octaves; ++k) {
    sum += amplitude * GradientNoise(u * float(period), v * float(period), period, seed + 101u * k);
    total += amplitude;
    amplitude *= gain;
    period *= 2;
  }
  // With octaves of 0 or less, total stays 0 and n is NaN; std::fmax then returns 0, so the result
  // is 0.
  float n = sum / total;  // about -1..1, mostly -0.5..0.5
  return std::fmin(1.0f, std::fmax(0.0f, 0.5f + n));
}

CellSample CellNoise(float u, float v, int cells, uint32_t seed, float jitter) {
  float x = u * float(cells), y = v * float(cells);
  int cx = int(std::floor(x)), cy = int(std::floor(y));
  // Large starting distances let the first candidate win; id stays 0 until then.
  CellSample best{1e9f, 1e9f, 0};
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      int gx = cx + i, gy = cy + j;
      // The point's offset is hashed from the wrapped index but placed at the unwrapped cell gx,
      // gy, so cells past an edge repeat the opposite edge's points shifted by cells, which makes
      // the pattern seamless.
      int wx = Wrap(gx, cells), wy = Wrap(gy, cells);
      // Separate seeds give independent x and y offsets, each within ±jitter/2 of the cell centre.
      float px = float(gx) + 0.5f + (HashUnit(wx, wy, seed) - 0.5f) * jitter;
      float py = float(gy) + 0.5f + (HashUnit(wx, wy, seed + 7u) - 0.5f) * jitter;
      float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
      // A new nearest pushes the old nearest down to second; id uses a third seed and the wrapped
      // cell, so it is the same wherever the sample sits in that cell.
      if (d < best.f1) {
        best.f2 = best.f1;
        best.f1 = d;
        best.id = Hash(wx, wy, seed + 13u);
      } else if (d < best.f2) {
        best.f2 = d;
      }
    }
  return best;
}

}  // namespace assetgen
