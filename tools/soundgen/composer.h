// Our composer of calm background tunes, "a stone quarry at dusk": each tune keeps one
// key and mode, walks chord progressions section by section (intro, A, A', B, A'',
// ending), and builds its melody from a motif that returns varied: sequenced onto the
// chords, answered by its inversion, ornamented on its return.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/midi_writer.h"

namespace qs::soundgen {

struct TunePlan {
  std::string file_name;        // under Music/
  std::string title;
  int tonic = 62;               // MIDI key of the tonic in the melody's octave
  int melody_octave = 0;        // octaves the melody sits above (or below) the tonic's
  std::vector<int> scale;       // semitone steps of the mode from the tonic, 7 entries
  int key_sharps = 0;
  bool minor = true;
  int bpm = 72;
  int beats_per_bar = 4;
  uint64_t seed = 1;
  // Chord roots as scale degrees (0 = tonic), one chord a bar, four bars a phrase.
  std::vector<int> progression_a, progression_b;
  int lead_program = 73, second_lead_program = 68, pad_program = 89, arp_program = 46, bass_program = 32;
  bool percussion = false;
};

std::vector<TunePlan> TunePlans();
MidiSong Compose(const TunePlan& plan);

}  // namespace qs::soundgen
