// Speech through flite's library, then gain, a low warm shelf, a soft room and fades.
#include "tools/soundgen/speech.h"

#include <flite/flite.h>

#include <stdexcept>

extern "C" cst_voice* register_cmu_us_rms(const char* voxdir);

namespace qs::soundgen {
namespace {

cst_voice* Voice() {
  static cst_voice* voice = [] {
    flite_init();
    cst_voice* v = register_cmu_us_rms(nullptr);
    if (!v) throw std::runtime_error("flite: the cmu_us_rms voice could not be loaded");
    feat_set_float(v->features, "duration_stretch", 1.08f);  // a little slower: calm, clear
    return v;
  }();
  return voice;
}

}  // namespace

Signal SpokenWord(const std::string& text) {
  cst_wave* wave = flite_text_to_wave(text.c_str(), Voice());
  if (!wave || wave->num_samples <= 0) throw std::runtime_error("flite gave no samples for \"" + text + "\"");
  std::vector<short> pcm(wave->samples, wave->samples + wave->num_samples * wave->num_channels);
  const int rate = wave->sample_rate;
  delete_wave(wave);
  Signal s = Resample(pcm, rate);
  TrimSilence(s, 0.01f);
  Filter(s, Biquad::HighPass(70, 0.7));     // no rumble
  Filter(s, Biquad::LowShelf(220, 3.0));    // body
  Filter(s, Biquad::LowPass(7200, 0.7));    // soften the synthetic edge
  Normalize(s, 0.8f);
  Signal padded = Silence(0.02);
  MixInto(padded, s, static_cast<int>(padded.size()));
  Signal room = RoomReverb(padded, 0.14f, 0.35);
  Normalize(room, 0.84f);
  Fade(room, 0.01, 0.25);
  return room;
}

}  // namespace qs::soundgen
