// Standard MIDI File encoding.
#include "tools/soundgen/midi_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace qs::soundgen {
namespace {

// One event of a track. Chunk orders events by tick, then by order.
struct Event {
  int tick;
  int order;  // at one tick: note-offs before controls before note-ons
  std::vector<uint8_t> bytes;
};

// Writes the low seven bits last, with the high bit clear, and every earlier group with it set:
// 200 becomes 0x81 0x48. Five bytes hold any 32-bit value.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while ((v >>= 7) != 0) buf[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
  while (n > 0) out.push_back(buf[--n]);
}

// Most significant byte first, as chunk lengths in the file are stored.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// A meta event: 0xFF, the type, the body length as a variable-length number, then the body.
std::vector<uint8_t> Meta(uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b{0xFF, type};
  PutVarLen(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Sorts by tick and order, stably, so events that tie keep their insertion order. Each event is
// then written with its distance from the previous one as a delta. End-of-track goes at end_tick,
// or right after the last event when that is later.
std::vector<uint8_t> Chunk(std::vector<Event> events, int end_tick) {
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return std::tie(a.tick, a.order) < std::tie(b.tick, b.order); });
  std::vector<uint8_t> body;
  int now = 0;
  for (const Event& e : events) {
    PutVarLen(body, static_cast<uint32_t>(e.tick - now));
    now = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  PutVarLen(body, static_cast<uint32_t>(std::max(0, end_tick - now)));
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
  Put32(chunk, static_cast<uint32_t>(body.size()));
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

}  // namespace

std::vector<uint8_t> EncodeMidi(const MidiSong& song) {
  // Header: chunk length 6 and format 1 (several tracks played together), followed by the track
  // count and ticks per quarter.
  std::vector<uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  // One conductor track plus one track per part.
  const int tracks = 1 + static_cast<int>(song.parts.size());
  file.push_back(static_cast<uint8_t>(tracks >> 8));
  file.push_back(static_cast<uint8_t>(tracks));
  file.push_back(kTicksPerQuarter >> 8);
  file.push_back(kTicksPerQuarter & 0xFF);

  // Tempo in microseconds per quarter, truncated: 72 bpm gives 833333. bpm must be positive.
  const uint32_t tempo = 60000000u / static_cast<uint32_t>(song.bpm);
  // The conductor track holds the title, the tempo, the metre with a quarter-note beat, and the
  // key, all of which DecodeMidi reads back.
  std::vector<Event> conductor{
      {0, 0, Meta(0x03, Text(song.title))},
      {0, 0, Meta(0x51, {static_cast<uint8_t>(tempo >> 16), static_cast<uint8_t>(tempo >> 8), static_cast<uint8_t>(tempo)})},
      {0, 0, Meta(0x58, {static_cast<uint8_t>(song.beats_per_bar), 2, 24, 8})},
      {0, 0, Meta(0x59, {static_cast<uint8_t>(static_cast<int8_t>(song.key_sharps)), static_cast<uint8_t>(song.minor ? 1 : 0)})}};
  std::vector<uint8_t> out = file;
  const std::vector<uint8_t> first = Chunk(conductor, song.end_tick);
  out.insert(out.end(), first.begin(), first.end());

  for (const MidiPart& part : song.parts) {
    // The channel is masked to 0..15 for the status byte.
    const uint8_t ch = static_cast<uint8_t>(part.channel & 0x0F);
    // Setup events sit at tick 0 with order 1, so they precede any note-on at tick 0.
    std::vector<Event> events{{0, 1, Meta(0x03, Text(part.name))},
                              {0, 1, {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(part.volume)}},
                              {0, 1, {static_cast<uint8_t>(0xB0 | ch), 10, static_cast<uint8_t>(part.pan)}},
                              {0, 1, {static_cast<uint8_t>(0xB0 | ch), 91, static_cast<uint8_t>(part.reverb)}},
                              {0, 1, {static_cast<uint8_t>(0xB0 | ch), 93, static_cast<uint8_t>(part.chorus)}}};
    // Channel 9 is percussion and gets no program change.
    if (part.channel != 9) events.push_back({0, 1, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(part.program)}});
    for (const auto& [tick, program] : part.program_changes) {
      // Program changes also use order 1, so at their tick they follow note-offs and precede
      // note-ons. A change therefore applies to notes starting at that tick.
      events.push_back({tick, 1, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(program)}});
    }
    for (const MidiNote& n : part.notes) {
      // A key or velocity MIDI cannot carry is the caller's fault: said, never clamped.
      if (n.key < 0 || n.key > 127 || n.velocity < 1 || n.velocity > 127) {
        throw std::invalid_argument("part \"" + part.name + "\" at tick " + std::to_string(n.start) + ": key " +
                                    std::to_string(n.key) + ", velocity " + std::to_string(n.velocity) +
                                    " (MIDI allows keys 0-127, velocities 1-127)");
      }
      const uint8_t key = static_cast<uint8_t>(n.key);
      const uint8_t vel = static_cast<uint8_t>(n.velocity);
      events.push_back({n.start, 2, {static_cast<uint8_t>(0x90 | ch), key, vel}});
      // Order 0 lets a key be released before a new note on that key starting at the same tick.
      events.push_back({n.start + n.length, 0, {static_cast<uint8_t>(0x80 | ch), key, 0}});
    }
    // Each part track ends at song.end_tick, like the conductor track.
    const std::vector<uint8_t> chunk = Chunk(events, song.end_tick);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

// Encoding runs before the file is opened, so an out-of-range note throws without touching an
// existing file.
void WriteMidi(const std::string& path, const MidiSong& song) {
  const std::vector<uint8_t> bytes = EncodeMidi(song);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace qs::soundgen
