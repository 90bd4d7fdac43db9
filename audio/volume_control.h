// The sound and music volumes behind the options dialog's two bars (0..60, start 30,
// step 3): a bar's position sent to its output, and keeping and restoring the volumes
// in effect. A bar position p stands for p × 1000 of 65535 on each channel, left in the
// low half of a 32-bit value.
#pragma once

#include <cstdint>
#include <optional>

#include "audio/audio_device.h"

namespace qs::audio {

// The game's own output volumes, as 32-bit two-channel values. The capability tests
// fail while there is no output, and the value is then neither read nor written.
class VolumeOutput {
 public:
  virtual ~VolumeOutput() = default;
  virtual bool WaveCaps() = 0;
  virtual bool MidiCaps() = 0;
  virtual uint32_t GetWaveVolume() = 0;
  virtual void SetWaveVolume(uint32_t value) = 0;
  virtual uint32_t GetMidiVolume() = 0;
  virtual void SetMidiVolume(uint32_t value) = 0;
};

uint32_t VolumeFromPosition(int position);

class VolumeControl {
 public:
  explicit VolumeControl(VolumeOutput& output) : output_(output) {}

  std::optional<uint32_t> SavedWaveVolume, SavedMidiVolume;

  // A volume button after it moved its bar, and activation step 5 (MIDI first).
  void SetWaveFromBar(int position);
  void SetMidiFromBar(int position);
  // Each showing of the options dialog, after its settings are read.
  void KeepVolumes();
  // Shutdown step 3: the kept volumes, wave then MIDI; never kept, never touched.
  void RestoreVolumes();

 private:
  VolumeOutput& output_;
};

// The game's own output: effects through the library's channel volume, music through
// its music volume. Keeps the 32-bit values so that they read back exactly as set.
// Its capability tests pass once the output has been opened.
class MixerVolumes : public VolumeOutput {
 public:
  MixerVolumes(AudioDevice& device, const bool& ready) : device_(device), open_(ready) {}
  bool WaveCaps() override { return open_; }
  bool MidiCaps() override { return open_; }
  uint32_t GetWaveVolume() override { return wave_; }
  void SetWaveVolume(uint32_t value) override;
  uint32_t GetMidiVolume() override { return midi_; }
  void SetMidiVolume(uint32_t value) override;

  // Two channels on the library's scale 0..128 (their mean).
  static int LibraryVolume(uint32_t value);

 private:
  AudioDevice& device_;
  const bool& open_;
  uint32_t wave_ = 0xFFFFFFFFu, midi_ = 0xFFFFFFFFu;  // the library starts at full volume
};

}  // namespace qs::audio
