// Fuzzes the readers of the player's files beside qst.ini's Options: any bytes as
// qst.ini's "Keys" and "Progress" sections, as the progress file and as the
// optimal-pushes table. Every key is bound to one action at most and its name reads
// back as the same chord; a progress file is either read, with every record sound and
// written back unchanged, or set aside byte for byte; the table's entries are sound and
// read back as written.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "game/key_bindings.h"
#include "game/optimal_pushes.h"
#include "game/progress_store.h"
#include "shell/keys_section.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string ReadBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void CheckKeys(const qs::shell::PlaySettings& settings) {
  for (const std::string& problem : settings.problems) qs::fuzz::Expect(!problem.empty(), "an empty problem");
  for (const auto& [chord, action] : settings.keys.chords) {
    qs::fuzz::Expect(action != qs::KeyAction::None, "a key bound to nothing");
    qs::fuzz::Expect(settings.keys.ActionFor(chord) == action, "a key bound twice");
    const std::optional<qs::KeyChord> named = qs::ParseKeyChord(qs::KeyChordName(chord));
    qs::fuzz::Expect(named && *named == chord, "a key's name reads back as another key");
  }
}

// Read, every record is sound and the progress written back reads the same; or not read
// and nothing kept.
void CheckProgress(std::string_view bytes) {
  qs::Progress progress;
  const std::string reason = qs::ParseProgress(bytes, progress);
  if (!reason.empty()) return;
  for (const auto& [key, r] : progress.boards) {
    qs::fuzz::Expect(!key.empty() && r.level >= 1 && r.best_moves >= 1 && r.best_pushes >= 0 && r.best_pushes <= r.best_moves,
                     "an unsound record was read");
    qs::fuzz::Expect(r.date.size() == 10, "a date that is not YYYY-MM-DD");
    qs::fuzz::Expect(r.moves_lurd.empty() || qs::LurdFitsBest(r.moves_lurd, r.best_moves, -1),
                     "a solution that does not fit its best moves was read");
    qs::fuzz::Expect(r.pushes_lurd.empty() || qs::LurdFitsBest(r.pushes_lurd, -1, r.best_pushes),
                     "a solution that does not fit its best pushes was read");
  }
  qs::Progress again;
  qs::fuzz::Expect(qs::ParseProgress(qs::EncodeProgress(progress), again).empty() && again == progress,
                   "progress written back reads otherwise");
}

void CheckOptimalPushes(const qs::OptimalPushes& table) {
  for (const auto& [level, entry] : table.levels) {
    qs::fuzz::Expect(level >= 1 && entry.pushes >= 0, "an unsound table entry was read");
  }
  const qs::OptimalPushes back = qs::ParseOptimalPushes(qs::EncodeOptimalPushes(table, "fuzz"));
  qs::fuzz::Expect(back.levels.size() == table.levels.size(), "the table written back has other levels");
  for (const auto& [level, entry] : table.levels) {
    const auto it = back.levels.find(level);
    qs::fuzz::Expect(it != back.levels.end() && it->second.pushes == entry.pushes &&
                         it->second.fingerprint == entry.fingerprint,
                     "a table entry written back reads otherwise");
  }
}

// The same bytes through the files, as the game reads them: the readers agree with the
// parsers, and a progress file that is not read is set aside byte for byte.
void CheckFiles(const std::string& bytes) {
  static const qs::fuzz::ScratchFile ini("keys.ini");
  static const qs::fuzz::ScratchFile progress("origin.progress");
  static const qs::fuzz::ScratchFile pushes("optimal_pushes.txt");
  ini.Write(bytes);
  const qs::shell::PlaySettings settings = qs::shell::ReadPlaySettings(ini.path());
  qs::fuzz::Expect(settings.read_problem.empty(), "a file that is there was not read");
  qs::fuzz::Expect(settings.problems == qs::shell::ParsePlaySettings(bytes).problems,
                   "the file reads otherwise than its bytes");

  progress.Write(bytes);
  const std::string aside = progress.path() + ".unreadable-fuzz";
  const qs::ProgressLoad load = qs::LoadProgress(progress.path(), "fuzz");
  qs::Progress parsed;
  const bool readable = qs::ParseProgress(bytes, parsed).empty();
  qs::fuzz::Expect(load.message.empty() == readable, "the file reads otherwise than its bytes");
  if (readable) {
    qs::fuzz::Expect(load.progress == parsed, "the file reads otherwise than its bytes");
  } else {
    qs::fuzz::Expect(load.progress.boards.empty(), "progress kept from a file set aside");
    qs::fuzz::Expect(load.set_aside == aside, "the file was not set aside where the message says");
    qs::fuzz::Expect(ReadBack(aside) == bytes, "the file set aside is not the file read");
    std::remove(aside.c_str());
  }

  pushes.Write(bytes);
  std::string problem;
  const qs::OptimalPushes table = qs::ReadOptimalPushes(pushes.path(), &problem);
  qs::fuzz::Expect(problem.empty(), "a table file that is there was not read");
  qs::fuzz::Expect(table.levels.size() == qs::ParseOptimalPushes(bytes).levels.size(),
                   "the file reads otherwise than its bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckKeys(qs::shell::ParsePlaySettings(bytes));
  CheckProgress(bytes);
  CheckOptimalPushes(qs::ParseOptimalPushes(bytes));
  // Writing files is slow: one input in sixteen goes through them as well.
  if (size > 0 && data[0] % 16 == 0) CheckFiles(bytes);
  return 0;
}
