// Reads a Standard MIDI File back into a song: tempo, metre and key from the first
// track, and one part per channel with its name, controller settings, programs and
// notes. Enough for the files the composer writes and for checking them: one tempo,
// ticks of any resolution converted to kTicksPerQuarter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/midi_writer.h"

namespace qs::soundgen {

// Throws std::runtime_error with the reason when the bytes are no MIDI file we can read.
MidiSong DecodeMidi(const std::vector<uint8_t>& bytes);
MidiSong ReadMidi(const std::string& path);

// Seconds from the start of `song` to `tick`.
double TickSeconds(const MidiSong& song, int tick);

}  // namespace qs::soundgen
