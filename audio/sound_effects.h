// The game's five sound effects and the interface through which the rules ask for
// them. Whether a request is heard (sound switched on, a working audio device) is
// the player's business; the rules never look at the result.
#pragma once

namespace qs::audio {

enum class SoundEffect { PushSound, PlaceSound, VictorySound1, VictorySound2, VictorySound3 };

class EffectPlayer {
 public:
  virtual ~EffectPlayer() = default;
  virtual void PlayEffect(SoundEffect effect) = 0;
};

// Victory sound number 1..3.
inline SoundEffect VictorySound(int number) {
  switch (number) {
    case 1: return SoundEffect::VictorySound1;
    case 2: return SoundEffect::VictorySound2;
    default: return SoundEffect::VictorySound3;
  }
}

}  // namespace qs::audio
