// Where each General MIDI instrument of our tunes can really play: its lowest and highest
// sounding note as a MIDI key. A note outside its instrument's range is a fault of the
// composer (a flute at key 120 is all but silent in any SoundFont), never clamped.
#pragma once

#include <optional>
#include <string>

#include "tools/soundgen/midi_writer.h"

namespace qs::soundgen {

struct PlayableRange {
  const char* instrument;
  int lowest, highest;  // MIDI keys, sounding pitch
};

// The range of a General MIDI program (0..127), or none for a program not in the table.
std::optional<PlayableRange> RangeOfProgram(int program);

// "D5" for key 74 (middle C is C4, key 60).
std::string KeyName(int key);

// The notes of `song` that lie outside the range of the program sounding on their channel
// when they start (percussion, channel 9, has no range), one line each; empty when all
// fit. A program missing from the table is named as an error too.
std::string OutOfRangeNotes(const MidiSong& song);

}  // namespace qs::soundgen
