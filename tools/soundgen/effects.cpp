// A crate scraping on stone: a wooden knock when it starts, a grainy stick-slip drag
// coloured by the crate's body, grit from the stone; the chime is two struck bells.
#include "tools/soundgen/effects.h"

#include <cmath>
#include <numbers>

namespace qs::soundgen {
namespace {

constexpr double kScrapeSeconds = 0.42;

// Decaying sine partials: the hollow knock of a wooden crate set in motion.
Signal WoodKnock() {
  Signal s = Silence(0.18);
  static constexpr struct { double freq, amp, decay; } kModes[] = {
      {92, 1.0, 0.060}, {171, 0.7, 0.045}, {297, 0.45, 0.030}, {463, 0.25, 0.020}};
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (const auto& m : kModes) v += m.amp * std::sin(2 * std::numbers::pi * m.freq * t) * std::exp(-t / m.decay);
    s[i] = static_cast<float>(v * 0.5);
  }
  return s;
}

}  // namespace

Signal CrateScrape(uint64_t seed) {
  Rng rng(seed);
  const int n = Samples(kScrapeSeconds);
  // Stick-slip: short bursts of friction at irregular intervals, slowing toward the end.
  Signal friction(n, 0.0f);
  double next_slip = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (t >= next_slip) {
      const double strength = rng.Range(0.5, 1.0);
      const int grain = Samples(rng.Range(0.004, 0.009));
      for (int k = 0; k < grain && i + k < n; ++k) {
        const double env = std::sin(std::numbers::pi * k / grain);
        friction[i + k] += static_cast<float>(strength * env * rng.Bipolar());
      }
      next_slip = t + rng.Range(0.009, 0.018) * (1.0 + 0.8 * t / kScrapeSeconds);
    }
    friction[i] += static_cast<float>(0.22 * rng.Bipolar());  // steady drag between slips
  }
  // The crate's body: a few wooden resonances with the direct rasp under them.
  Signal body(n, 0.0f);
  static constexpr struct { double freq, q, gain; } kBody[] = {{210, 6, 1.0}, {405, 7, 0.8}, {690, 8, 0.55}, {1150, 6, 0.35}};
  for (const auto& mode : kBody) {
    Signal part = friction;
    Filter(part, Biquad::BandPass(mode.freq, mode.q));
    MixInto(body, part, 0, static_cast<float>(mode.gain));
  }
  Signal rasp = friction;
  Filter(rasp, Biquad::BandPass(1800, 0.9));
  MixInto(body, rasp, 0, 0.25f);
  // Stone grit: sparse bright ticks.
  Signal grit(n, 0.0f);
  for (int i = 0; i < n; ++i) {
    if (rng.Uniform() < 0.004) grit[i] = static_cast<float>(rng.Bipolar());
  }
  Filter(grit, Biquad::HighPass(2500, 0.7));
  MixInto(body, grit, 0, 0.35f);
  // Loudness over the push: a quick start, a steady drag, a slowing end.
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = std::min(1.0, t / 0.012);
    const double release = t > kScrapeSeconds - 0.16 ? std::max(0.0, (kScrapeSeconds - t) / 0.16) : 1.0;
    body[i] *= static_cast<float>(attack * release * (0.85 + 0.15 * std::sin(2 * std::numbers::pi * 7 * t)));
  }
  Signal mix = WoodKnock();
  MixInto(mix, body, 0, 1.4f);
  Filter(mix, Biquad::LowShelf(160, 4));
  Filter(mix, Biquad::LowPass(6500, 0.7));
  return mix;
}

Signal PlacedChime() {
  // Two struck bells a fifth apart, the second a moment after the first.
  Signal s = Silence(1.5);
  static constexpr struct { double at, freq; } kStrikes[] = {{0.0, 1046.5}, {0.09, 1568.0}};
  static constexpr struct { double ratio, amp, decay; } kPartials[] = {
      {1.0, 1.0, 0.45}, {2.0, 0.35, 0.25}, {3.01, 0.12, 0.14}, {4.17, 0.06, 0.08}};
  for (const auto& strike : kStrikes) {
    const int start = Samples(strike.at);
    for (size_t i = start; i < s.size(); ++i) {
      const double t = static_cast<double>(i - start) / kRate;
      double v = 0;
      for (const auto& p : kPartials) v += p.amp * std::sin(2 * std::numbers::pi * strike.freq * p.ratio * t) * std::exp(-t / p.decay);
      s[i] += static_cast<float>(v * std::min(1.0, t / 0.002) * 0.5);
    }
  }
  Fade(s, 0.0, 0.5);
  return RoomReverb(s, 0.2f, 0.3);
}

Signal PushSound() {
  Signal s = CrateScrape(1);
  Normalize(s, 0.7f);
  Fade(s, 0.001, 0.05);
  return s;
}

Signal PlaceSound() {
  Signal s = CrateScrape(2);
  Normalize(s, 0.7f);
  Fade(s, 0.001, 0.05);
  Signal chime = PlacedChime();
  Normalize(chime, 0.55f);
  MixInto(s, chime, Samples(kScrapeSeconds - 0.1));
  Normalize(s, 0.8f);
  Fade(s, 0.001, 0.15);
  return s;
}

}  // namespace qs::soundgen
