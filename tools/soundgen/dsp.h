// Small signal tools of the sound generator: a seeded noise source, filters, a room
// reverb, resampling, gain and fades. Mono float samples in -1..1.
#pragma once

#include <cstdint>
#include <vector>

namespace qs::soundgen {

constexpr int kRate = 44100;
using Signal = std::vector<float>;

// Deterministic noise: the same seed gives the same numbers on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next();
  double Uniform();                  // 0..1
  double Range(double lo, double hi);
  double Bipolar() { return Uniform() * 2.0 - 1.0; }

 private:
  uint64_t state_;
};

// A biquad in direct form I, coefficients after the usual audio cookbook.
class Biquad {
 public:
  static Biquad LowPass(double freq, double q);
  static Biquad HighPass(double freq, double q);
  static Biquad BandPass(double freq, double q);  // 0 dB peak gain
  static Biquad LowShelf(double freq, double gain_db);
  // Raw cookbook coefficients, divided through by a0 here.
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
  float Process(float x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Signal Silence(double seconds);
int Samples(double seconds);
// Adds `part` into `mix` starting at sample `at`, growing `mix` as needed.
void MixInto(Signal& mix, const Signal& part, int at, float gain = 1.0f);
void Filter(Signal& s, Biquad filter);
// Scales so that the largest magnitude is `peak`.
void Normalize(Signal& s, float peak);
// Linear fade in over the first `in_s` and a raised-cosine fade out over the last `out_s` seconds.
void Fade(Signal& s, double in_s, double out_s);
// A small, soft room: Schroeder combs with damping and two all-passes, `wet` of the result.
Signal RoomReverb(const Signal& dry, float wet, double tail_s);
// Windowed-sinc resampling from `from_rate` to kRate.
Signal Resample(const std::vector<short>& pcm, int from_rate);
// Drops leading and trailing samples quieter than `threshold`.
void TrimSilence(Signal& s, float threshold);

}  // namespace qs::soundgen
