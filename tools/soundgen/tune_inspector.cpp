// The parts of a MIDI file: ranges, sounding time, and a part on its own.
#include "tools/soundgen/tune_inspector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tools/soundgen/instrument_ranges.h"
#include "tools/soundgen/midi_reader.h"

namespace qs::soundgen {
namespace {

// Names the part's instruments, with its first program first and then each later program in the
// order it first appears. Repeats are dropped, so program 73 with changes to 71 and back to 73
// gives two names. A program without a known range is shown as "program N".
std::string ProgramNames(const MidiPart& part) {
  if (part.channel == 9) return "percussion";
  std::vector<int> programs{part.program};
  for (const auto& [tick, program] : part.program_changes) {
    if (std::find(programs.begin(), programs.end(), program) == programs.end()) programs.push_back(program);
  }
  std::string names;
  for (int program : programs) {
    const std::optional<PlayableRange> range = RangeOfProgram(program);
    names += (names.empty() ? "" : ",") + (range ? std::string(range->instrument) : "program " + std::to_string(program));
  }
  return names;
}

// The part's sounding time as merged intervals, in seconds.
std::vector<std::pair<double, double>> SoundingSpans(const MidiSong& song, const MidiPart& part) {
  std::vector<std::pair<double, double>> spans;
  for (const MidiNote& note : part.notes) {
    spans.push_back({TickSeconds(song, note.start), TickSeconds(song, note.start + note.length)});
  }
  // Sorting by start puts overlapping intervals next to each other, and a span that starts at or
  // before the current end is absorbed. For example, [0,1], [0.5,2] and [2,3] merge into [0,3].
  // This keeps overlapping notes from being counted twice, so a window's share stays at most 1.
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<double, double>> merged;
  for (const auto& span : spans) {
    if (!merged.empty() && span.first <= merged.back().second) {
      merged.back().second = std::max(merged.back().second, span.second);
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

}  // namespace

int InspectMidi(const std::string& path, double window_s, std::ostream& out) {
  const MidiSong song = ReadMidi(path);
  // The window count rounds up, so 10.5 s with 2 s windows gives 6 windows. The last window is
  // still divided by the full window_s.
  const int windows = static_cast<int>(std::ceil(TickSeconds(song, song.end_tick) / window_s));
  int outside_total = 0;
  for (const MidiPart& part : song.parts) {
    if (part.notes.empty()) continue;
    // The extremes start reversed so that the first note sets both of them.
    int lowest = 127, highest = 0;
    for (const MidiNote& note : part.notes) lowest = std::min(lowest, note.key), highest = std::max(highest, note.key);
    // A copy of the song holding only this part lets OutOfRangeNotes judge its notes with the
    // song's own tempo. Each fault ends in a newline, so counting newlines counts the faults.
    MidiSong alone = song;
    alone.parts = {part};
    const std::string faults = OutOfRangeNotes(alone);
    const int outside = static_cast<int>(std::count(faults.begin(), faults.end(), '\n'));
    outside_total += outside;
    const auto spans = SoundingSpans(song, part);
    std::string sounding;
    for (int w = 0; w < windows; ++w) {
      const double from = w * window_s, to = from + window_s;
      double covered = 0;
      // Each span adds only the stretch of it that lies inside this window.
      for (const auto& [start, end] : spans) covered += std::max(0.0, std::min(end, to) - std::max(start, from));
      char share[16];
      std::snprintf(share, sizeof share, "%.2f", covered / window_s);
      sounding += (w == 0 ? "" : ",") + std::string(share);
    }
    out << "part\t" << part.channel << '\t' << part.name << '\t' << ProgramNames(part) << '\t' << lowest << '\t'
        << highest << '\t' << part.notes.size() << '\t' << outside << '\t' << sounding << '\n';
    // Splits the faults text at each newline and prints every piece as an "outside" line.
    size_t at = 0;
    for (size_t end; (end = faults.find('\n', at)) != std::string::npos; at = end + 1) {
      out << "outside\t" << faults.substr(at, end - at) << '\n';
    }
  }
  return outside_total;
}

// Takes the first part whose channel matches. Title, tempo, metre, key and end tick stay as they
// are in the file.
void WriteSoloPart(const std::string& in_path, int channel, const std::string& out_path) {
  MidiSong song = ReadMidi(in_path);
  const auto it = std::find_if(song.parts.begin(), song.parts.end(), [channel](const MidiPart& p) {
    return p.channel == channel;
  });
  if (it == song.parts.end()) throw std::runtime_error(in_path + " has no part on channel " + std::to_string(channel));
  // The part is copied out first because the iterator points into song.parts, the very vector the
  // next line replaces.
  const MidiPart part = *it;
  song.parts = {part};
  WriteMidi(out_path, song);
}

}  // namespace qs::soundgen
