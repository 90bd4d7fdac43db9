// The composer: chords and voicings, a motif and its variations, the accompaniment.
#include "tools/soundgen/composer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/instrument_ranges.h"

namespace qs::soundgen {
namespace {

const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};   // aeolian
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};

constexpr int kEighth = kTicksPerQuarter / 2;

// Pitch of a scale degree (any integer, 7 a step per octave) in the tune's key.
int Pitch(const TunePlan& plan, int degree) {
  const int octave = static_cast<int>(std::floor(degree / 7.0));
  return plan.tonic + 12 * octave + plan.scale[((degree % 7) + 7) % 7];
}

// The chord tones (root, third, fifth) of a chord on `root`, as degrees.
std::vector<int> ChordDegrees(int root) { return {root, root + 2, root + 4}; }

bool IsChordTone(int degree, int root) {
  const int d = ((degree - root) % 7 + 7) % 7;
  return d == 0 || d == 2 || d == 4;
}

int NearestChordTone(int degree, int root) {
  for (int step = 0; step < 4; ++step) {
    if (IsChordTone(degree - step, root)) return degree - step;
    if (IsChordTone(degree + step, root)) return degree + step;
  }
  return degree;
}

// One bar of melody in degree space: rhythm (in eighths) and pitches.
struct Bar {
  std::vector<int> eighths;
  std::vector<int> degrees;  // INT_MIN is a rest
};

struct Motif {
  std::vector<int> rhythm;   // eighths, summing to a bar
  std::vector<int> contour;  // degree steps between notes (rhythm.size() - 1)
  int start_tone = 0;        // 0 root, 1 third, 2 fifth of the bar's chord
};

std::vector<std::vector<int>> Rhythms(int beats) {
  if (beats == 3) return {{3, 1, 2}, {2, 2, 2}, {2, 1, 1, 2}, {4, 1, 1}};
  return {{3, 1, 2, 2}, {2, 2, 4}, {2, 1, 1, 2, 2}, {4, 2, 2}, {3, 1, 4}};
}

Motif MakeMotif(Rng& rng, int beats) {
  const auto rhythms = Rhythms(beats);
  Motif m;
  m.rhythm = rhythms[rng.Next() % rhythms.size()];
  int height = 0;
  for (size_t i = 1; i < m.rhythm.size(); ++i) {
    static constexpr int kSteps[] = {1, -1, 2, -2, 1, -1, 3, -3};
    int step = kSteps[rng.Next() % 8];
    if (std::abs(height + step) > 4) step = -step;  // stay within a small range
    height += step;
    m.contour.push_back(step);
  }
  m.start_tone = static_cast<int>(rng.Next() % 3);
  return m;
}

// Puts a motif onto a chord, starting near `previous`.
Bar Realize(const Motif& motif, int chord_root, int previous, bool invert, int beats) {
  Bar bar;
  bar.eighths = motif.rhythm;
  int start = chord_root + 2 * motif.start_tone;
  while (start - previous > 3) start -= 7;
  while (previous - start > 3) start += 7;
  int d = start;
  int pos = 0;
  for (size_t i = 0; i < motif.rhythm.size(); ++i) {
    if (i > 0) d += invert ? -motif.contour[i - 1] : motif.contour[i - 1];
    const bool strong = pos % (beats == 3 ? 6 : 4) == 0;
    bar.degrees.push_back(strong ? NearestChordTone(d, chord_root) : d);
    pos += motif.rhythm[i];
  }
  return bar;
}

Bar Cadence(int chord_root, int previous, bool closed, int beats, Rng& rng) {
  Bar bar;
  int target = closed ? chord_root : chord_root + (rng.Uniform() < 0.5 ? 2 : 4);
  while (target - previous > 3) target -= 7;
  while (previous - target > 3) target += 7;
  if (beats == 3) {
    bar.eighths = {2, 4};
  } else {
    bar.eighths = {2, 2, 4};
  }
  const int approach = target + (previous > target ? 1 : -1);
  if (bar.eighths.size() == 3) bar.degrees = {previous, approach, target};
  else bar.degrees = {approach, target};
  return bar;
}

// Ornament: a long note splits into the note and its upper neighbour, or a step fills a leap.
Bar Vary(Bar bar, Rng& rng) {
  for (size_t i = 0; i < bar.eighths.size(); ++i) {
    if (bar.eighths[i] >= 3 && rng.Uniform() < 0.6) {
      const int first = bar.eighths[i] - 1;
      bar.eighths[i] = first;
      bar.eighths.insert(bar.eighths.begin() + i + 1, 1);
      bar.degrees.insert(bar.degrees.begin() + i + 1, bar.degrees[i] + 1);
      break;
    }
  }
  return bar;
}

// Four bars of melody over four chords: motif, its answer, the motif sequenced, a cadence.
std::vector<Bar> Phrase(const Motif& motif, const std::vector<int>& chords, int& previous, bool closed, bool vary,
                        int beats, Rng& rng) {
  std::vector<Bar> bars;
  bars.push_back(Realize(motif, chords[0], previous, false, beats));
  bars.push_back(Realize(motif, chords[1], bars.back().degrees.back(), true, beats));
  bars.push_back(Realize(motif, chords[2], bars.back().degrees.back(), false, beats));
  bars.push_back(Cadence(chords[3], bars.back().degrees.back(), closed, beats, rng));
  if (vary) {
    for (int i : {1, 2}) bars[i] = Vary(bars[i], rng);
  }
  previous = bars.back().degrees.back();
  return bars;
}

// A close voicing of the chord with the least movement from the one before.
std::vector<int> Voice(const TunePlan& plan, int root, const std::vector<int>& before) {
  std::vector<int> best;
  int best_cost = INT_MAX;
  for (int inversion = 0; inversion < 3; ++inversion) {
    for (int octave = -2; octave <= 0; ++octave) {
      std::vector<int> keys;
      for (int k = 0; k < 3; ++k) {
        const int degree = ChordDegrees(root)[(k + inversion) % 3] + (k + inversion >= 3 ? 7 : 0) + 7 * octave;
        keys.push_back(Pitch(plan, degree));
      }
      if (keys.front() < 50 || keys.back() > 74) continue;
      int cost = 0;
      if (before.empty()) cost = std::abs(keys[1] - 62);
      else for (int k = 0; k < 3; ++k) cost += std::abs(keys[k] - before[k]);
      if (cost < best_cost) best_cost = cost, best = keys;
    }
  }
  return best;
}

// The range a program must keep to; a program without one is the composer's own fault.
PlayableRange RangeFor(int program) {
  const std::optional<PlayableRange> range = RangeOfProgram(program);
  if (!range) throw std::logic_error("composer: program " + std::to_string(program) + " has no playable range");
  return *range;
}

// The octaves (in degrees, 7 an octave) to add to bars [first, first + count) of a melody,
// shifted by `shift` degrees, so that every note lies within `range`: none when it fits,
// else the fewest octaves up or down. A phrase moves as a whole, so its shape stays.
int FoldIntoRange(const TunePlan& plan, const std::vector<Bar>& bars, size_t first, size_t count, int shift,
                  const PlayableRange& range) {
  int lowest = INT_MAX, highest = INT_MIN;
  for (size_t i = first; i < first + count && i < bars.size(); ++i) {
    for (int degree : bars[i].degrees) {
      lowest = std::min(lowest, Pitch(plan, degree + shift));
      highest = std::max(highest, Pitch(plan, degree + shift));
    }
  }
  if (lowest == INT_MAX) return 0;
  for (int octaves : {0, -1, 1, -2, 2, -3, 3}) {
    if (lowest + 12 * octaves >= range.lowest && highest + 12 * octaves <= range.highest) return 7 * octaves;
  }
  throw std::logic_error(std::string("composer: a phrase spanning ") + KeyName(lowest) + "-" + KeyName(highest) +
                         " does not fit the " + range.instrument + " in any octave");
}

struct Section {
  std::vector<int> chords;  // one a bar
  enum Kind { Intro, A, AVaried, B, AHigh, Ending } kind;
};

}  // namespace

std::vector<TunePlan> TunePlans() {
  TunePlan dusk;
  dusk.file_name = "01_dusk_over_the_quarry.mid";
  dusk.title = "Dusk over the Quarry";
  dusk.tonic = 62;  // D minor
  dusk.scale = kMinor;
  dusk.key_sharps = -1;
  dusk.bpm = 72;
  dusk.seed = 11;
  dusk.progression_a = {0, 5, 2, 6, 0, 3, 6, 0};  // i VI III VII | i iv VII i
  dusk.progression_b = {5, 6, 2, 5, 3, 4, 5, 6};  // VI VII III VI | iv v VI VII
  dusk.lead_program = 73;         // flute
  dusk.second_lead_program = 71;  // clarinet
  dusk.pad_program = 49;          // slow strings
  dusk.arp_program = 46;          // harp
  dusk.bass_program = 32;         // acoustic bass

  TunePlan lanterns;
  lanterns.file_name = "02_lanterns_on_the_stone.mid";
  lanterns.title = "Lanterns on the Stone";
  lanterns.tonic = 65;  // F major, three in a bar
  lanterns.scale = kMajor;
  lanterns.key_sharps = -1;
  lanterns.minor = false;
  lanterns.bpm = 88;
  lanterns.beats_per_bar = 3;
  lanterns.seed = 23;
  lanterns.progression_a = {0, 5, 3, 4, 0, 2, 3, 0};  // I vi IV V | I iii IV I
  lanterns.progression_b = {5, 3, 0, 4, 5, 1, 4, 4};  // vi IV I V | vi ii V V
  lanterns.lead_program = 68;         // oboe
  lanterns.second_lead_program = 73;  // flute
  lanterns.pad_program = 48;          // strings
  lanterns.arp_program = 24;          // nylon guitar
  lanterns.bass_program = 43;         // contrabass
  lanterns.percussion = true;

  TunePlan cart;
  cart.file_name = "03_the_last_cart_home.mid";
  cart.title = "The Last Cart Home";
  cart.tonic = 69;  // A dorian
  cart.melody_octave = -1;  // the English horn sings from A3, low in its range
  cart.scale = kDorian;
  cart.key_sharps = 1;
  cart.bpm = 66;
  cart.seed = 37;
  cart.progression_a = {0, 3, 0, 6, 0, 3, 6, 0};  // i IV i VII | i IV VII i
  cart.progression_b = {2, 6, 3, 0, 2, 6, 4, 4};  // III VII IV i | III VII v v
  cart.lead_program = 69;         // English horn
  cart.second_lead_program = 60;  // French horn
  cart.pad_program = 52;          // choir aahs
  cart.arp_program = 11;          // vibraphone
  cart.bass_program = 42;         // cello
  cart.percussion = true;
  return {dusk, lanterns, cart};
}

MidiSong Compose(const TunePlan& plan) {
  Rng rng(plan.seed);
  const int beats = plan.beats_per_bar;
  const int bar_ticks = beats * kTicksPerQuarter;
  const std::vector<int>& a = plan.progression_a;
  const std::vector<int>& b = plan.progression_b;

  std::vector<Section> sections{{{a[0], a[0]}, Section::Intro},
                                {a, Section::A},
                                {a, Section::AVaried},
                                {b, Section::B},
                                {a, Section::AHigh},
                                {{a[0], a[0]}, Section::Ending}};
  if (beats == 3) sections.insert(sections.begin() + 4, Section{b, Section::B});  // shorter bars: one more B

  MidiSong song;
  song.title = plan.title;
  song.bpm = plan.bpm;
  song.beats_per_bar = beats;
  song.key_sharps = plan.key_sharps;
  song.minor = plan.minor;

  MidiPart lead{"Melody", 0, plan.lead_program, 100, 60, 60, 20, {}, {}};
  MidiPart second{"Second voice", 1, plan.second_lead_program, 78, 76, 60, 10, {}, {}};
  MidiPart pad{"Pad", 2, plan.pad_program, 70, 64, 70, 30, {}, {}};
  MidiPart arp{"Arpeggio", 3, plan.arp_program, 76, 44, 50, 0, {}, {}};
  MidiPart bass{"Bass", 4, plan.bass_program, 88, 64, 30, 0, {}, {}};
  MidiPart drums{"Hand drums", 9, 0, 58, 70, 50, 0, {}, {}};

  const Motif motif_a = MakeMotif(rng, beats);
  const Motif motif_b = MakeMotif(rng, beats);
  int tick = 0;
  std::vector<int> voicing;
  for (const Section& section : sections) {
    // Melody: two phrases of four bars, the second closing on the tonic. Each phrase
    // starts near the fifth again, so that the melody keeps to one register and a
    // return is heard where the theme was first heard.
    std::vector<Bar> melody;
    if (section.kind != Section::Intro && section.kind != Section::Ending) {
      const Motif& motif = section.kind == Section::B ? motif_b : motif_a;
      const bool vary = section.kind == Section::AVaried || section.kind == Section::AHigh;
      for (int half = 0; half < 2; ++half) {
        int previous = 4;
        const std::vector<int> chords(section.chords.begin() + 4 * half, section.chords.begin() + 4 * half + 4);
        const auto phrase = Phrase(motif, chords, previous, half == 1, vary || half == 1, beats, rng);
        melody.insert(melody.end(), phrase.begin(), phrase.end());
      }
    }
    // The last return goes up an octave; each phrase of the melody and of the second voice
    // is then folded by whole octaves into the range of the instrument playing it.
    const int octave_shift = 7 * plan.melody_octave + (section.kind == Section::AHigh ? 7 : 0);
    const bool harmonised = section.kind == Section::AHigh || section.kind == Section::B;
    const int lead_program = section.kind == Section::B ? plan.second_lead_program : plan.lead_program;
    std::vector<int> lead_fold, second_fold;
    for (size_t first = 0; first < melody.size(); first += 4) {
      lead_fold.push_back(octave_shift + FoldIntoRange(plan, melody, first, 4, octave_shift, RangeFor(lead_program)));
      second_fold.push_back(lead_fold.back() - 2 +
                            FoldIntoRange(plan, melody, first, 4, lead_fold.back() - 2,
                                          RangeFor(plan.second_lead_program)));
    }
    for (size_t i = 0; i < section.chords.size(); ++i) {
      const int root = section.chords[i];
      const int bar_start = tick + static_cast<int>(i) * bar_ticks;
      const bool last_bar = section.kind == Section::Ending && i + 1 == section.chords.size();
      const int swell = static_cast<int>(6 * std::sin(3.14159 * (i % 4) / 4.0));  // phrases breathe
      // Pad: held chords, voice-led.
      voicing = Voice(plan, root, voicing);
      for (int key : voicing) pad.notes.push_back({bar_start, bar_ticks * (last_bar ? 2 : 1) - 10, key, 56 + swell});
      // Bass: root on the downbeat, fifth later, a step toward the next root at the end of a phrase.
      const int bass_root = Pitch(plan, root) - 24 - (Pitch(plan, root) - 24 > 52 ? 12 : 0);
      if (last_bar) {
        bass.notes.push_back({bar_start, bar_ticks * 2, bass_root, 74});
      } else if (beats == 3) {
        bass.notes.push_back({bar_start, 2 * kTicksPerQuarter - 20, bass_root, 78});
        bass.notes.push_back({bar_start + 2 * kTicksPerQuarter, kTicksPerQuarter - 20, bass_root + 7, 64});
      } else {
        bass.notes.push_back({bar_start, 2 * kTicksPerQuarter - 20, bass_root, 80});
        bass.notes.push_back({bar_start + 2 * kTicksPerQuarter, kTicksPerQuarter - 20, bass_root + 7, 66});
        bass.notes.push_back({bar_start + 3 * kTicksPerQuarter, kTicksPerQuarter - 20,
                              i % 4 == 3 ? bass_root + 2 : bass_root + 12, 60});
      }
      // Arpeggio in eighths over two octaves of the chord: the steady pulse.
      static constexpr int kUp4[] = {0, 1, 2, 3, 4, 3, 2, 1};
      static constexpr int kUp3[] = {0, 1, 2, 3, 2, 1};
      const int steps = beats * 2;
      const int arp_base = Pitch(plan, root) - (Pitch(plan, root) >= 62 ? 12 : 0);
      for (int e = 0; e < (last_bar ? 1 : steps); ++e) {
        const int index = beats == 3 ? kUp3[e] : kUp4[e];
        const int degree_offset = ChordDegrees(0)[index % 3] + 7 * (index / 3);
        const int key = Pitch(plan, root + degree_offset) - Pitch(plan, root) + arp_base;
        const int accent = e % 2 == 0 ? 10 : 0;
        arp.notes.push_back({bar_start + e * kEighth, last_bar ? 2 * bar_ticks : kEighth * 2, key, 50 + accent + swell});
      }
      // Hand drums in the B sections and the varied return: a soft low drum on the downbeat, a shaker on the off-beats.
      if (plan.percussion && (section.kind == Section::B || section.kind == Section::AHigh) && !last_bar) {
        drums.notes.push_back({bar_start, kEighth, 41, 54});
        for (int e = 1; e < steps; e += 2) drums.notes.push_back({bar_start + e * kEighth, kEighth / 2, 82, 34 + (e == 3 ? 6 : 0)});
      }
      // Melody and, where harmonised, a second voice a third below.
      if (i < melody.size()) {
        const Bar& bar = melody[i];
        int pos = bar_start;
        for (size_t n = 0; n < bar.eighths.size(); ++n) {
          const int length = bar.eighths[n] * kEighth;
          const int velocity = 72 + swell + (n == 0 ? 8 : 0);
          lead.notes.push_back({pos, length - 12, Pitch(plan, bar.degrees[n] + lead_fold[i / 4]), velocity});
          if (harmonised && bar.eighths[n] >= 2) {  // a third below, give or take the octave its range needs
            second.notes.push_back({pos, length - 12, Pitch(plan, bar.degrees[n] + second_fold[i / 4]), velocity - 16});
          }
          pos += length;
        }
      }
    }
    if (section.kind == Section::B) lead.program_changes.push_back({tick, plan.second_lead_program});
    if (section.kind == Section::AHigh) lead.program_changes.push_back({tick, plan.lead_program});
    tick += static_cast<int>(section.chords.size()) * bar_ticks;
  }
  song.end_tick = tick + bar_ticks + 2 * kTicksPerQuarter;  // the last chord rings out, briefly
  song.parts = {lead, second, pad, arp, bass};
  if (plan.percussion) song.parts.push_back(drums);
  if (const std::string faults = OutOfRangeNotes(song); !faults.empty()) {
    throw std::logic_error("composer: \"" + plan.title + "\" has notes outside their instrument's range:\n" + faults);
  }
  return song;
}

}  // namespace qs::soundgen
