// General MIDI instruments and their playable ranges (sounding pitch, MIDI keys).
#include "tools/soundgen/instrument_ranges.h"

#include <algorithm>
#include <iterator>

namespace qs::soundgen {
namespace {

struct Entry {
  int program;
  PlayableRange range;
};

// The instruments of our tunes and their near kin. The ranges are the orchestral ones,
// written pitch turned into sounding pitch for the transposing instruments (English
// horn a fifth lower, French horn a fifth lower, clarinet in B flat a tone lower,
// guitar and double bass an octave lower).
constexpr Entry kRanges[] = {
    {0, {"acoustic grand piano", 21, 108}},
    {11, {"vibraphone", 53, 89}},          // F3-F6
    {24, {"nylon guitar", 40, 83}},        // E2-B5
    {25, {"steel guitar", 40, 83}},
    {32, {"acoustic bass", 28, 67}},       // E1-G4
    {33, {"electric bass", 28, 67}},
    {40, {"violin", 55, 100}},             // G3-E7
    {41, {"viola", 48, 88}},               // C3-E6
    {42, {"cello", 36, 81}},               // C2-A5
    {43, {"contrabass", 28, 67}},          // E1-G4
    {46, {"harp", 23, 104}},               // Cb1-G#7
    {48, {"string ensemble", 28, 96}},     // double bass to violin, E1-C7
    {49, {"slow strings", 28, 96}},
    {52, {"choir aahs", 40, 84}},          // E2-C6, bass to soprano
    {53, {"voice oohs", 40, 84}},
    {56, {"trumpet", 52, 82}},             // E3-Bb5
    {57, {"trombone", 40, 72}},            // E2-C5
    {60, {"french horn", 35, 77}},         // B1-F5
    {68, {"oboe", 58, 93}},                // Bb3-A6
    {69, {"english horn", 52, 84}},        // E3-C6
    {70, {"bassoon", 34, 75}},             // Bb1-Eb5
    {71, {"clarinet", 50, 94}},            // D3-Bb6
    {72, {"piccolo", 74, 108}},            // D5-C8
    {73, {"flute", 60, 96}},               // C4-C7
    {74, {"recorder", 72, 98}},            // C5-D7
    {75, {"pan flute", 60, 96}},
    {89, {"warm pad", 36, 96}},
};

}  // namespace

std::optional<PlayableRange> RangeOfProgram(int program) {
  const auto it = std::find_if(std::begin(kRanges), std::end(kRanges),
                               [program](const Entry& e) { return e.program == program; });
  if (it == std::end(kRanges)) return std::nullopt;
  return it->range;
}

std::string KeyName(int key) {
  static constexpr const char* kNames[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  return kNames[((key % 12) + 12) % 12] + std::to_string(key / 12 - 1);
}

std::string OutOfRangeNotes(const MidiSong& song) {
  std::string faults;
  for (const MidiPart& part : song.parts) {
    if (part.channel == 9) continue;
    for (const MidiNote& note : part.notes) {
      int program = part.program;
      for (const auto& [tick, changed] : part.program_changes) {
        if (tick <= note.start) program = changed;
      }
      const std::optional<PlayableRange> range = RangeOfProgram(program);
      const std::string where = "part \"" + part.name + "\" (channel " + std::to_string(part.channel) + ") at tick " +
                                std::to_string(note.start) + ": ";
      if (!range) {
        faults += where + "program " + std::to_string(program) + " has no known range\n";
      } else if (note.key < range->lowest || note.key > range->highest) {
        faults += where + KeyName(note.key) + " (key " + std::to_string(note.key) + ") lies outside the " +
                  range->instrument + "'s " + KeyName(range->lowest) + "-" + KeyName(range->highest) + "\n";
      }
    }
  }
  return faults;
}

}  // namespace qs::soundgen
