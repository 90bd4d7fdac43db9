// The tunes' notes stay where their instruments can play them: the composer folds each
// phrase into range and refuses a note it cannot place, the MIDI writer refuses a key
// MIDI cannot carry, and a written file reads back as it was composed.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/soundgen/composer.h"
#include "tools/soundgen/instrument_ranges.h"
#include "tools/soundgen/midi_reader.h"
#include "tools/soundgen/midi_writer.h"

namespace qs::soundgen {
namespace {

// Finds the program a part is playing at a given tick. It starts from the part's own program, and
// each change at or before the tick overwrites it, so with changes listed in order the last one
// not after the tick wins. For example, with program 73 and a change {960, 71}, tick 480 gives 73
// and tick 960 gives 71.
int ProgramAt(const MidiPart& part, int tick) {
  int program = part.program;
  for (const auto& [at, changed] : part.program_changes) {
    if (at <= tick) program = changed;
  }
  return program;
}

// The composer's own report must be empty, and each note is also checked here against the range of
// the program sounding when that note starts.
TEST(Composer, EveryNoteOfEveryTuneLiesInItsInstrumentsRange) {
  for (const TunePlan& plan : TunePlans()) {
    const MidiSong song = Compose(plan);
    EXPECT_EQ(OutOfRangeNotes(song), "") << plan.title;
    for (const MidiPart& part : song.parts) {
      // Channel 9 is MIDI's percussion channel, where a key picks a drum sound rather than a
      // pitch. It is held to no range and may be empty.
      if (part.channel == 9) continue;
      ASSERT_FALSE(part.notes.empty()) << plan.title << " " << part.name;
      for (const MidiNote& note : part.notes) {
        const auto range = RangeOfProgram(ProgramAt(part, note.start));
        ASSERT_TRUE(range) << plan.title << " " << part.name;
        ASSERT_GE(note.key, range->lowest) << plan.title << " " << part.name << " at tick " << note.start;
        ASSERT_LE(note.key, range->highest) << plan.title << " " << part.name << " at tick " << note.start;
      }
    }
  }
}

TEST(Composer, TheMelodyPlaysToTheEndAndItsLastReturnLiesHigher) {
  for (const TunePlan& plan : TunePlans()) {
    const MidiSong song = Compose(plan);
    const MidiPart& melody = song.parts.front();
    ASSERT_EQ(melody.name, "Melody");
    // A bar's length in ticks is beats per bar times ticks per quarter, so a tune with 4 beats a
    // bar has bars of four quarters.
    const int bar = plan.beats_per_bar * kTicksPerQuarter;
    // The melody rests only in the two-bar introduction and the two-bar ending.
    EXPECT_EQ(melody.notes.front().start, 2 * bar) << plan.title;
    // The melody's last note must start within the final six bars.
    EXPECT_GE(melody.notes.back().start, song.end_tick - 6 * bar) << plan.title;
    // The last return (the eight bars before the ending) against the first statement.
    double first = 0, last = 0;
    int first_n = 0, last_n = 0;
    // The window runs from end_tick minus 11 bars and 2 quarters up to end_tick minus 3 bars and 2
    // quarters, which is eight bars long.
    const int last_return = song.end_tick - bar - 2 * kTicksPerQuarter - 10 * bar;
    for (const MidiNote& note : melody.notes) {
      // The first statement counts notes starting before bar 10. Because the first two bars are
      // the introduction with no melody, that leaves eight bars of melody.
      if (note.start < 10 * bar) first += note.key, ++first_n;
      if (note.start >= last_return && note.start < last_return + 8 * bar) last += note.key, ++last_n;
    }
    ASSERT_GT(first_n, 0);
    ASSERT_GT(last_n, 0);
    // Keys are MIDI note numbers, one per semitone. The last return's mean key must therefore lie
    // more than four semitones above the first statement's mean.
    EXPECT_GT(last / last_n, first / first_n + 4) << plan.title;
  }
}

// When a part is given a program that cannot play its notes, composing must throw
// std::logic_error. The message must quote the part's name and name the instrument.
TEST(Composer, ANoteItCannotPlaceIsAnErrorNamingThePart) {
  TunePlan plan = TunePlans().front();
  plan.bass_program = 73;  // a flute cannot play the bass line
  try {
    Compose(plan);
    FAIL() << "composed a flute bass";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"Bass\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("flute"), std::string::npos) << e.what();
  }
  plan = TunePlans().front();
  // A lead program with no known range must also make composing throw.
  plan.lead_program = 127;  // no range known
  EXPECT_THROW(Compose(plan), std::logic_error);
}

TEST(InstrumentRanges, ANoteIsJudgedByTheProgramSoundingWhenItStarts) {
  MidiSong song;
  // The lead starts as program 73 and changes to 71 at tick 960.
  MidiPart lead{"Melody", 0, 73, 100, 64, 0, 0, {}, {{960, 71}}};  // flute, then clarinet
  // Keys 60 and 96 start under the flute, and keys 52 and 117 start under the clarinet. Only 117
  // lies outside the clarinet's range, so exactly one line is expected. The drum note on channel 9
  // is not judged.
  lead.notes = {{0, 100, 60, 80}, {480, 100, 96, 80}, {960, 100, 52, 80}, {1440, 100, 117, 80}};
  MidiPart drums{"Hand drums", 9, 0, 100, 64, 0, 0, {{0, 100, 20, 80}}, {}};
  song.parts = {lead, drums};
  const std::string faults = OutOfRangeNotes(song);
  EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << faults;
  EXPECT_NE(faults.find("A8 (key 117) lies outside the clarinet's D3-Bb6"), std::string::npos) << faults;

  // With no change, every note is judged against the flute, so key 52 is now reported.
  song.parts[0].program_changes.clear();  // the flute all through: 52 is below its C4
  EXPECT_NE(OutOfRangeNotes(song).find("E3 (key 52) lies outside the flute's C4-C7"), std::string::npos);
}

// MIDI carries keys from 0 to 127 and velocities from 1 to 127; a note-on with velocity 0 is read
// as a note-off. Each of these four notes must therefore make the writer throw instead of being
// altered.
TEST(MidiWriter, AKeyOrVelocityMidiCannotCarryIsRefusedNotClamped) {
  const struct {
    int key, velocity;
  } bad[] = {{128, 80}, {-1, 80}, {60, 0}, {60, 128}};
  for (const auto& b : bad) {
    MidiSong song;
    song.parts = {MidiPart{"Melody", 0, 73, 100, 64, 0, 0, {{0, 480, b.key, b.velocity}}, {}}};
    EXPECT_THROW(EncodeMidi(song), std::invalid_argument) << b.key << " " << b.velocity;
  }
}

TEST(MidiReader, AWrittenTuneReadsBackAsComposed) {
  const TunePlan plan = TunePlans()[1];
  const MidiSong song = Compose(plan);
  const MidiSong back = DecodeMidi(EncodeMidi(song));
  EXPECT_EQ(back.bpm, song.bpm);
  EXPECT_EQ(back.beats_per_bar, song.beats_per_bar);
  EXPECT_EQ(back.end_tick, song.end_tick);
  ASSERT_EQ(back.parts.size(), song.parts.size());
  for (size_t p = 0; p < song.parts.size(); ++p) {
    const MidiPart &want = song.parts[p], &got = back.parts[p];
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.channel, want.channel);
    EXPECT_EQ(got.volume, want.volume);
    // A part's program is compared only on melodic channels, not on channel 9.
    if (want.channel != 9) {
      EXPECT_EQ(got.program, want.program);
    }
    EXPECT_EQ(got.program_changes, want.program_changes);
    ASSERT_EQ(got.notes.size(), want.notes.size()) << want.name;
    for (size_t n = 0; n < want.notes.size(); ++n) {
      EXPECT_EQ(got.notes[n].start, want.notes[n].start);
      EXPECT_EQ(got.notes[n].length, want.notes[n].length);
      EXPECT_EQ(got.notes[n].key, want.notes[n].key);
      EXPECT_EQ(got.notes[n].velocity, want.notes[n].velocity);
    }
  }
  // A header cut short after its tag, and a file with another tag, must both be refused with
  // std::runtime_error.
  EXPECT_THROW(DecodeMidi({'M', 'T', 'h', 'd', 0, 0}), std::runtime_error);
  EXPECT_THROW(DecodeMidi({'R', 'I', 'F', 'F'}), std::runtime_error);
}

}  // namespace
}  // namespace qs::soundgen
