// The options dialog's volume rows handed to the game's sound: each bar position goes
// to the sound side's own output volumes.
#pragma once

#include "audio/volume_control.h"
#include "shell/volume_control.h"

namespace qs::shell {

class SoundVolumes : public VolumeControl {
 public:
  explicit SoundVolumes(audio::VolumeControl& volumes) : volumes_(volumes) {}
  void SetWaveFromBar(int position) override { volumes_.SetWaveFromBar(position); }
  void SetMidiFromBar(int position) override { volumes_.SetMidiFromBar(position); }
  void KeepVolumes() override { volumes_.KeepVolumes(); }

 private:
  audio::VolumeControl& volumes_;
};

}  // namespace qs::shell
