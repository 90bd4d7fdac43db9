// What the options dialog's volume rows ask of the sound side: a bar's position sent
// to its output (position x 1000 on each channel), and the volumes in effect kept at
// each showing of the dialog so that shutdown can put them back.
#pragma once

namespace qs::shell {

class VolumeControl {
 public:
  virtual ~VolumeControl() = default;
  virtual void SetWaveFromBar(int position) = 0;
  virtual void SetMidiFromBar(int position) = 0;
  virtual void KeepVolumes() = 0;
};

}  // namespace qs::shell
