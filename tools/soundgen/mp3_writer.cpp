// MP3 encoding with libmp3lame.
#include "tools/soundgen/mp3_writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace qs::soundgen {

// Encodes the samples as MP3 entirely in memory, then writes the file in one go. The unique_ptr's
// deleter lame_close releases the encoder on every exit, including each throw below.
void WriteMp3(const std::string& path, const Signal& samples) {
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
  if (!lame) throw std::runtime_error("lame_init failed");
  lame_set_in_samplerate(lame.get(), kRate);
  lame_set_out_samplerate(lame.get(), kRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_brate(lame.get(), 128);
  lame_set_quality(lame.get(), 2);
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params failed");

  // The samples are copied so that clamping to LAME's float range of -1..1 leaves the caller's
  // signal untouched.
  std::vector<float> pcm(samples.begin(), samples.end());
  for (float& x : pcm) x = std::clamp(x, -1.0f, 1.0f);
  // The buffer gets a worst-case size with extra room for the flush. For example, 44100 samples
  // give 55125 + 7200 + 16384 = 78709 bytes.
  std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 16384);
  int size = lame_encode_buffer_ieee_float(lame.get(), pcm.data(), nullptr, static_cast<int>(pcm.size()), mp3.data(),
                                           static_cast<int>(mp3.size()));
  if (size < 0) throw std::runtime_error("lame_encode_buffer failed");
  // The flush writes the encoder's last frames straight after the encoded bytes, into whatever
  // space is left.
  const int tail = lame_encode_flush(lame.get(), mp3.data() + size, static_cast<int>(mp3.size()) - size);
  if (tail < 0) throw std::runtime_error("lame_encode_flush failed");
  mp3.resize(static_cast<size_t>(size + tail));
  // The first frame was written as a placeholder for the LAME tag: fill it in.
  unsigned char tag[2880];
  const size_t tag_size = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
  // The tag overwrites the start of the stream only when it is non-empty and fits in what was
  // encoded.
  if (tag_size > 0 && tag_size <= mp3.size()) std::copy(tag, tag + tag_size, mp3.begin());

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace qs::soundgen
