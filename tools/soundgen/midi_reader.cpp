// Standard MIDI File decoding.
#include "tools/soundgen/midi_reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace qs::soundgen {
namespace {

// A cursor over bytes [begin, end) of a buffer that must outlive it. Every read checks the bound
// first and throws rather than reading past `end`, which is how a truncated chunk is reported.
class Bytes {
 public:
  Bytes(const std::vector<uint8_t>& data, size_t begin, size_t end) : data_(data), at_(begin), end_(end) {}
  bool Done() const { return at_ >= end_; }
  uint8_t Peek() const {
    Need(1);
    return data_[at_];
  }
  uint8_t U8() {
    Need(1);
    return data_[at_++];
  }
  uint32_t U16() { return (uint32_t{U8()} << 8) | U8(); }
  uint32_t U32() { return (U16() << 16) | U16(); }
  // Each byte carries seven bits, and the high bit is set on all but the last: 0x81 0x00 gives
  // 128. More than four bytes is refused, which keeps the value within 28 bits.
  uint32_t VarLen() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = U8();
      v = (v << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return v;
    }
    throw std::runtime_error("a variable-length number is longer than four bytes");
  }
  std::vector<uint8_t> Take(size_t n) {
    Need(n);
    std::vector<uint8_t> out(data_.begin() + static_cast<long>(at_), data_.begin() + static_cast<long>(at_ + n));
    at_ += n;
    return out;
  }
  size_t At() const { return at_; }

 private:
  void Need(size_t n) const {
    if (at_ + n > end_) throw std::runtime_error("the file ends inside a chunk");
  }
  const std::vector<uint8_t>& data_;
  size_t at_, end_;
};

// map::operator[] creates a default part on first use. Setting the channel here gives a new part
// its channel.
MidiPart& PartOf(std::map<int, MidiPart>& parts, int channel) {
  MidiPart& part = parts[channel];
  part.channel = channel;
  return part;
}

}  // namespace

MidiSong DecodeMidi(const std::vector<uint8_t>& data) {
  Bytes header(data, 0, data.size());
  // The size check comes first, so the tag comparison never reads beyond the data.
  if (data.size() < 14 || std::string(data.begin(), data.begin() + 4) != "MThd") {
    throw std::runtime_error("not a Standard MIDI File");
  }
  header.Take(4);
  const uint32_t header_length = header.U32();
  header.U16();  // format: 0 and 1 read alike
  const uint32_t tracks = header.U16();
  const uint32_t division = header.U16();
  // A set top bit in the division means SMPTE timing, and zero would make to_ticks divide by zero.
  // A header_length below 6 would make the skip below wrap around.
  if (header_length < 6 || (division & 0x8000) != 0 || division == 0) {
    throw std::runtime_error("the file counts time in SMPTE frames or not at all");
  }
  // Skips any extra bytes that a longer header declares.
  header.Take(header_length - 6);
  // Rescales file ticks to kTicksPerQuarter in 64 bits, rounding down: at division 96, tick 48 is
  // half a quarter, that is kTicksPerQuarter / 2.
  const auto to_ticks = [division](uint64_t t) {
    return static_cast<int>(t * static_cast<uint64_t>(kTicksPerQuarter) / division);
  };

  MidiSong song;
  bool tempo_read = false;  // the first tempo holds for the whole song
  std::map<int, MidiPart> parts;
  size_t at = header.At();
  for (uint32_t t = 0; t < tracks; ++t) {
    Bytes chunk_head(data, at, data.size());
    const std::vector<uint8_t> id = chunk_head.Take(4);
    const uint32_t length = chunk_head.U32();
    const size_t begin = chunk_head.At(), end = begin + length;
    if (end > data.size()) throw std::runtime_error("a track runs past the end of the file");
    // `at` moves past the chunk before the tag check, so an unknown chunk is stepped over. It
    // still counts toward `tracks`.
    at = end;
    if (std::string(id.begin(), id.end()) != "MTrk") continue;  // unknown chunks are skipped
    Bytes in(data, begin, end);
    uint64_t tick = 0;
    uint8_t status = 0;
    std::string track_name;
    // A queue per channel and key. A key struck again before its release stacks up, and each
    // release closes the oldest note.
    std::map<std::pair<int, int>, std::vector<MidiNote>> open;  // (channel, key): notes sounding
    while (!in.Done()) {
      tick += in.VarLen();
      // Running status: a data byte here reuses the previous status. `status` is reset after meta
      // and system events, so a data byte right after one of those is refused.
      if (in.Peek() & 0x80) status = in.U8();
      if (status == 0xFF) {
        const uint8_t type = in.U8();
        const std::vector<uint8_t> body = in.Take(in.VarLen());
        if (type == 0x03) track_name.assign(body.begin(), body.end());
        if (type == 0x51 && body.size() == 3 && !tempo_read) {
          const uint32_t tempo = (uint32_t{body[0]} << 16) | (uint32_t{body[1]} << 8) | body[2];
          // Microseconds per quarter become bpm: 833333 gives 72.
          if (tempo > 0) song.bpm = static_cast<int>(std::lround(60000000.0 / tempo)), tempo_read = true;
        }
        if (type == 0x58 && !body.empty()) song.beats_per_bar = body[0];
        // body[0] is a signed count, negative for flats.
        if (type == 0x59 && body.size() == 2) song.key_sharps = static_cast<int8_t>(body[0]), song.minor = body[1] != 0;
        // The song ends at the latest end-of-track among all tracks.
        if (type == 0x2F) song.end_tick = std::max(song.end_tick, to_ticks(tick));
        status = 0;  // meta and system events end running status
        continue;
      }
      if (status == 0xF0 || status == 0xF7) {
        in.Take(in.VarLen());
        status = 0;
        continue;
      }
      if (status < 0x80) throw std::runtime_error("a data byte without a status byte");
      const int kind = status & 0xF0, channel = status & 0x0F;
      const int a = in.U8() & 0x7F;
      // Program change and channel pressure carry one data byte; the other channel events carry
      // two.
      const int b = (kind == 0xC0 || kind == 0xD0) ? 0 : (in.U8() & 0x7F);
      MidiPart& part = PartOf(parts, channel);
      // A part takes the name of the track where its channel first appears, provided the name
      // event came earlier in that track.
      if (part.name.empty()) part.name = track_name;
      const int now = to_ticks(tick);
      // A note-on with velocity 0 counts as a note-off.
      if (kind == 0x90 && b > 0) {
        open[{channel, a}].push_back({now, 0, a, b});
      } else if (kind == 0x80 || kind == 0x90) {
        auto& sounding = open[{channel, a}];
        // A release with nothing sounding is dropped.
        if (!sounding.empty()) {
          MidiNote note = sounding.front();
          sounding.erase(sounding.begin());
          note.length = now - note.start;
          part.notes.push_back(note);
        }
      } else if (kind == 0xC0) {
        // Only a program set at tick 0, before any change, becomes the base program. Every other
        // program change is kept, in order, as a change.
        if (now == 0 && part.program_changes.empty()) part.program = a;
        else part.program_changes.push_back({now, a});
      } else if (kind == 0xB0 && now == 0) {
        // Controllers are kept only at tick 0: 7 volume, 10 pan, 91 reverb, 93 chorus, the ones
        // EncodeMidi writes.
        if (a == 7) part.volume = b;
        if (a == 10) part.pan = b;
        if (a == 91) part.reverb = b;
        if (a == 93) part.chorus = b;
      }
    }
    // A note never released sounds to the end of its track.
    for (auto& [where, sounding] : open) {
      for (MidiNote note : sounding) {
        // Unreleased notes last until the tick of the last event in their track.
        note.length = to_ticks(tick) - note.start;
        PartOf(parts, where.first).notes.push_back(note);
      }
    }
  }
  // The map yields parts in ascending channel order. stable_sort keeps notes with equal starts in
  // the order they were closed.
  for (auto& [channel, part] : parts) {
    std::stable_sort(part.notes.begin(), part.notes.end(),
                     [](const MidiNote& x, const MidiNote& y) { return x.start < y.start; });
    song.parts.push_back(part);
  }
  return song;
}

// Reads the whole file, then prefixes any decode error with the path.
MidiSong ReadMidi(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    return DecodeMidi(bytes);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

// A quarter lasts 60 / bpm seconds, so at 72 bpm, kTicksPerQuarter ticks are about 0.833 s.
double TickSeconds(const MidiSong& song, int tick) {
  return tick * 60.0 / (static_cast<double>(song.bpm) * kTicksPerQuarter);
}

}  // namespace qs::soundgen
