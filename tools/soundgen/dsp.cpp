// Signal tools of the sound generator.
#include "tools/soundgen/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qs::soundgen {

// Each call advances the state by a fixed odd step and then mixes it with shifts and multiplies.
// One seed therefore always yields the same sequence, and consecutive outputs look unrelated.
uint64_t Rng::Next() {
  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits of Next(), which a double holds exactly, and scales them so the result
// lies in 0..1 and never reaches 1.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

// The factories compute the angle w and the bandwidth term alpha once. The constructor then
// divides every coefficient by a0, so Process needs no division.
Biquad Biquad::LowPass(double freq, double q) {
  const double w = 2 * std::numbers::pi * freq / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return Biquad((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::HighPass(double freq, double q) {
  const double w = 2 * std::numbers::pi * freq / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return Biquad((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::BandPass(double freq, double q) {
  const double w = 2 * std::numbers::pi * freq / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

// a is the square root of the linear gain, so 4 dB gives a ≈ 1.26. The shelf slope is fixed, which
// leaves only the corner and the gain to choose.
Biquad Biquad::LowShelf(double freq, double gain_db) {
  const double a = std::pow(10.0, gain_db / 40), w = 2 * std::numbers::pi * freq / kRate;
  const double cw = std::cos(w), alpha = std::sin(w) / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(a) * alpha;
  return Biquad(a * ((a + 1) - (a - 1) * cw + sa), 2 * a * ((a - 1) - (a + 1) * cw), a * ((a + 1) - (a - 1) * cw - sa),
               (a + 1) + (a - 1) * cw + sa, -2 * ((a - 1) + (a + 1) * cw), (a + 1) + (a - 1) * cw - sa);
}

// The sum reads the previous inputs and outputs, so the shifts must come after it. The state
// persists between calls, so one Biquad belongs to one stream of samples.
float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

// Rounds to the nearest sample: 0.42 s gives 18522.
int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
Signal Silence(double seconds) { return Signal(static_cast<size_t>(Samples(seconds)), 0.0f); }

// `at` must not be negative. The mix grows with zeros to at + part.size(), so a part may start
// past the current end.
void MixInto(Signal& mix, const Signal& part, int at, float gain) {
  if (mix.size() < at + part.size()) mix.resize(at + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) mix[at + i] += part[i] * gain;
}

void Filter(Signal& s, Biquad filter) {
  for (float& x : s) x = filter.Process(x);
}

// An empty or all-zero signal is left as it is, which also avoids dividing by zero.
void Normalize(Signal& s, float peak) {
  float top = 0;
  for (float x : s) top = std::max(top, std::fabs(x));
  if (top <= 0) return;
  for (float& x : s) x *= peak / top;
}

// Each fade is capped at the signal length, and on a short signal the two fades overlap and
// multiply. The fade-in starts at exactly 0. The fade-out starts at 1 and its last sample keeps a
// small remainder: over 0.05 s, that is 2205 samples, the last factor is about 5e-7.
void Fade(Signal& s, double in_s, double out_s) {
  const size_t in = std::min(s.size(), static_cast<size_t>(Samples(in_s)));
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  const size_t out = std::min(s.size(), static_cast<size_t>(Samples(out_s)));
  for (size_t i = 0; i < out; ++i) {
    const double t = static_cast<double>(i) / out;  // 0 at the start of the fade
    s[s.size() - out + i] *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * t));
  }
}

// The output is the input plus tail_s of ringing. Four parallel combs each feed a delay line back
// through a one-pole lowpass, and their outputs are summed at a quarter gain each. Two all-passes
// in series then smear the echoes. A 13.7 ms comb gives a line of 604 samples.
Signal RoomReverb(const Signal& dry, float wet, double tail_s) {
  Signal out(dry.size() + Samples(tail_s), 0.0f);
  static constexpr double kCombMs[] = {13.7, 17.3, 19.9, 23.1};
  static constexpr double kAllPassMs[] = {5.0, 1.7};
  Signal wet_sum(out.size(), 0.0f);
  for (double ms : kCombMs) {
    std::vector<float> line(Samples(ms / 1000.0), 0.0f);
    size_t pos = 0;
    float damp_state = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const float in = i < dry.size() ? dry[i] : 0.0f;
      const float delayed = line[pos];
      // The one-pole has gain 1 at low frequencies (0.6 / (1 - 0.4)). Times the 0.6 feedback, the
      // loop gain stays at 0.6, so the tail dies away.
      damp_state = delayed * 0.6f + damp_state * 0.4f;  // high frequencies die first
      line[pos] = in + damp_state * 0.6f;
      pos = (pos + 1) % line.size();
      wet_sum[i] += delayed * 0.25f;
    }
  }
  for (double ms : kAllPassMs) {
    std::vector<float> line(Samples(ms / 1000.0), 0.0f);
    size_t pos = 0;
    for (float& x : wet_sum) {
      const float delayed = line[pos];
      const float v = x + delayed * 0.5f;
      line[pos] = v;
      // All-pass with gain 0.5: the stored value v feeds the line, and the output is the delayed
      // value minus half of v.
      x = delayed - v * 0.5f;
      pos = (pos + 1) % line.size();
    }
  }
  // Crossfades dry and wet by `wet`. The dry part is zero over the tail.
  for (size_t i = 0; i < out.size(); ++i) out[i] = (i < dry.size() ? dry[i] : 0.0f) * (1 - wet) + wet_sum[i] * wet;
  return out;
}

// Output sample n sits at source position n * ratio and sums 48 source samples around it. Each is
// weighted by a sinc and by a raised-cosine window that falls to 0 at ±taps. When downsampling
// (ratio > 1) the sinc's cutoff drops below 1, so high frequencies do not fold back. From 22050
// Hz: ratio 0.5, twice as many samples, cutoff 0.95.
Signal Resample(const std::vector<short>& pcm, int from_rate) {
  const double ratio = static_cast<double>(from_rate) / kRate;
  const size_t count = static_cast<size_t>(pcm.size() / ratio);
  const int taps = 24;
  const double cutoff = std::min(1.0, 1.0 / ratio) * 0.95;
  Signal out(count, 0.0f);
  for (size_t n = 0; n < count; ++n) {
    const double centre = n * ratio;
    const long first = static_cast<long>(std::floor(centre)) - taps + 1;
    double sum = 0;
    for (long k = first; k < first + 2 * taps; ++k) {
      // Source samples beyond either end count as zero.
      if (k < 0 || k >= static_cast<long>(pcm.size())) continue;
      const double d = centre - k;
      const double x = std::numbers::pi * d * cutoff;
      const double sinc = std::fabs(x) < 1e-9 ? 1.0 : std::sin(x) / x;
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * d / taps);
      // Multiplying by cutoff keeps the low-frequency gain near 1 as the sinc widens. Dividing by
      // 32768 maps the shorts into -1..1.
      sum += pcm[k] / 32768.0 * sinc * cutoff * window;
    }
    out[n] = static_cast<float>(sum);
  }
  return out;
}

// An all-quiet signal ends up empty, while a single loud sample in the middle leaves just that
// sample.
void TrimSilence(Signal& s, float threshold) {
  size_t first = 0, last = s.size();
  while (first < last && std::fabs(s[first]) < threshold) ++first;
  while (last > first && std::fabs(s[last - 1]) < threshold) --last;
  s = Signal(s.begin() + first, s.begin() + last);
}

}  // namespace qs::soundgen
