// Volume bars, buttons, keeping and restoring.
#include "audio/volume_control.h"

namespace qs::audio {

uint32_t VolumeFromPosition(int position) {
  // Position 30 gives 30000 (0x7530) on each channel, so the value is 0x75307530. Bar positions
  // 0..60 stay below 65536.
  const uint32_t channel = static_cast<uint32_t>(position) * 1000u;
  return channel | (channel << 16);
}

void VolumeControl::SetWaveFromBar(int position) {
  if (output_.WaveCaps()) output_.SetWaveVolume(VolumeFromPosition(position));
}

void VolumeControl::SetMidiFromBar(int position) {
  if (output_.MidiCaps()) output_.SetMidiVolume(VolumeFromPosition(position));
}

// A volume is kept only while its output works. Otherwise it stays empty, and RestoreVolumes
// leaves it alone.
void VolumeControl::KeepVolumes() {
  if (output_.WaveCaps()) SavedWaveVolume = output_.GetWaveVolume();
  if (output_.MidiCaps()) SavedMidiVolume = output_.GetMidiVolume();
}

void VolumeControl::RestoreVolumes() {
  if (SavedWaveVolume && output_.WaveCaps()) output_.SetWaveVolume(*SavedWaveVolume);
  if (SavedMidiVolume && output_.MidiCaps()) output_.SetMidiVolume(*SavedMidiVolume);
}

int MixerVolumes::LibraryVolume(uint32_t value) {
  const uint32_t left = value & 0xFFFFu, right = value >> 16;
  // Adding half the divisor rounds the mean to the nearest step. Two channels at 30000 give 59,
  // and two at 0xFFFF give 128.
  return static_cast<int>(((left + right) * 128u + 65535u) / (2u * 65535u));
}

void MixerVolumes::SetWaveVolume(uint32_t value) {
  // The value is stored before the device call, so Get returns exactly what was set.
  wave_ = value;
  device_.SetEffectVolume(LibraryVolume(value));
}

void MixerVolumes::SetMidiVolume(uint32_t value) {
  midi_ = value;
  device_.SetMusicVolume(LibraryVolume(value));
}

}  // namespace qs::audio
