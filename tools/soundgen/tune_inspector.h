// Looks into a MIDI file for the music checks: each part's instruments, its lowest and
// highest note against the instruments' ranges, and how much of each stretch of time it
// sounds; and writes one part of a file alone, to be rendered and measured by itself.
#pragma once

#include <ostream>
#include <string>

namespace qs::soundgen {

// One tab-separated line a part (percussion included):
//   part  CHANNEL  NAME  PROGRAMS  LOWEST  HIGHEST  NOTES  OUTSIDE  SOUNDING
// PROGRAMS names each program the part uses ("flute,clarinet"), OUTSIDE counts its notes
// outside their instrument's range, SOUNDING gives for each `window_s` seconds from the
// start the share of that window (0.00..1.00) in which the part sounds. Then one
// "outside" line for each note out of range. Returns the number of such notes.
int InspectMidi(const std::string& path, double window_s, std::ostream& out);

// Writes `out_path`: the file at `in_path` with only the part on `channel`, at its own
// volume, tempo and length. Throws std::runtime_error when the file has no such part.
void WriteSoloPart(const std::string& in_path, int channel, const std::string& out_path);

}  // namespace qs::soundgen
