// Standard MIDI Files (format 1): a conductor track with tempo, metre and key, then one
// track per part. Times are in ticks of kTicksPerQuarter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qs::soundgen {

constexpr int kTicksPerQuarter = 480;

struct MidiNote {
  int start = 0, length = 0;  // ticks
  int key = 60, velocity = 64;
};

struct MidiPart {
  std::string name;
  int channel = 0;  // 0..15, 9 is percussion
  int program = 0;  // General MIDI program 0..127 (ignored on channel 9)
  int volume = 100, pan = 64, reverb = 40, chorus = 0;
  std::vector<MidiNote> notes;
  // Program changes inside the part: (tick, program).
  std::vector<std::pair<int, int>> program_changes;
};

struct MidiSong {
  std::string title;
  int bpm = 72;
  int beats_per_bar = 4;
  int key_sharps = 0;  // key signature: sharps > 0, flats < 0
  bool minor = false;
  int end_tick = 0;
  std::vector<MidiPart> parts;
};

// The file's bytes. Throws std::invalid_argument for a key or velocity outside MIDI's 0..127.
std::vector<uint8_t> EncodeMidi(const MidiSong& song);
// Throws std::runtime_error when the file cannot be written.
void WriteMidi(const std::string& path, const MidiSong& song);

}  // namespace qs::soundgen
