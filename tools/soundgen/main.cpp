// soundgen: makes the game's five sound effects (sys/*.mp3) and its background tunes
// (Music/*.mid) under the folder given. The same source always gives the same bytes.
//   soundgen DATA_DIR            writes DATA_DIR/sys and DATA_DIR/Music
//   soundgen DATA_DIR --wav DIR  also writes each effect as a 16-bit WAV into DIR, for listening
// And for the music checks (check_tunes.sh):
//   soundgen --inspect FILE.mid [WINDOW_S]  each part's instruments, range and sounding time;
//                                           exits 1 when a note lies outside its instrument's range
//   soundgen --solo CHANNEL FILE.mid OUT.mid  the part on CHANNEL alone
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/soundgen/composer.h"
#include "tools/soundgen/effects.h"
#include "tools/soundgen/mp3_writer.h"
#include "tools/soundgen/speech.h"
#include "tools/soundgen/tune_inspector.h"

namespace fs = std::filesystem;
using namespace qs::soundgen;

namespace {

void WriteWav(const fs::path& path, const Signal& s) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const uint32_t data = static_cast<uint32_t>(s.size() * 2);
  out.write("RIFF", 4), put(36 + data, 4), out.write("WAVEfmt ", 8), put(16, 4), put(1, 2), put(1, 2);
  put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2), out.write("data", 4), put(data, 4);
  for (float x : s) put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767))), 2);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "--inspect" && (argc == 3 || argc == 4)) {
      return InspectMidi(argv[2], argc == 4 ? std::stod(argv[3]) : 10.0, std::cout) == 0 ? 0 : 1;
    }
    if (mode == "--solo" && argc == 5) {
      WriteSoloPart(argv[3], std::stoi(argv[2]), argv[4]);
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 2;
  }
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--wav")) {
    std::fprintf(stderr,
                 "usage: soundgen DATA_DIR [--wav PREVIEW_DIR]\n"
                 "       soundgen --inspect FILE.mid [WINDOW_SECONDS]\n"
                 "       soundgen --solo CHANNEL FILE.mid OUT.mid\n");
    return 2;
  }
  try {
    const fs::path data = argv[1];
    fs::create_directories(data / "sys");
    fs::create_directories(data / "Music");
    const std::pair<const char*, Signal> effects[] = {
        {"push1", PushSound()},
        {"push2", PlaceSound()},
        {"amazing", SpokenWord("Amazing!")},
        {"brilliant", SpokenWord("Brilliant!")},
        {"excellent", SpokenWord("Excellent!")},
    };
    for (const auto& [name, signal] : effects) {
      WriteMp3((data / "sys" / (std::string(name) + ".mp3")).string(), signal);
      if (argc == 4) {
        fs::create_directories(argv[3]);
        WriteWav(fs::path(argv[3]) / (std::string(name) + ".wav"), signal);
      }
    }
    for (const TunePlan& plan : TunePlans()) WriteMidi((data / "Music" / plan.file_name).string(), Compose(plan));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
