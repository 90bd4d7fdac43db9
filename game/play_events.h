// What the rules report as it happens in play: a step, a push, a box put on a place,
// a win. The window around the rules turns them into sounds.
#pragma once

namespace qs {

enum class PlayEventKind { Step, Push, BoxPlaced, Win };

struct PlayEvent {
  PlayEventKind kind;
  int victory_sound = 0;  // a win: which of the three victory sounds, 1..3
  bool operator==(const PlayEvent&) const = default;
};

}  // namespace qs
