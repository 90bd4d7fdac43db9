// The sound of what happened in play: a push, a box put on a place, a win with its
// drawn victory sound. A step makes none.
#pragma once

#include <optional>

#include "audio/sound_effects.h"
#include "game/play_events.h"

namespace qs::shell {

inline std::optional<audio::SoundEffect> SoundOf(const PlayEvent& event) {
  switch (event.kind) {
    case PlayEventKind::Push: return audio::SoundEffect::PushSound;
    case PlayEventKind::BoxPlaced: return audio::SoundEffect::PlaceSound;
    case PlayEventKind::Win: return audio::VictorySound(event.victory_sound);
    case PlayEventKind::Step: break;
  }
  return std::nullopt;
}

}  // namespace qs::shell
