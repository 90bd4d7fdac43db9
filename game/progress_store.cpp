// Reading and writing the progress file.
#include "game/progress_store.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

#include "base/file_lock.h"
#include "game/numbered_progress_boards.h"
#include "game/optimal_pushes.h"

namespace qs {

namespace {

// Reads and writes the player's progress: one record per board key, holding best moves, best
// pushes, a date and optional LURD solutions. ParseProgress accepts format 1, whose records are
// numbered by level and mapped to board keys through kNumberedProgressBoards, and later formats
// that start each line with the key; from format 3 on, a line may add two solution words.
// EncodeProgress writes the solution format only when some record holds a solution. LoadProgress
// renames a file it cannot parse out of the way. SaveProgress, under a lock, merges what is on
// disk before writing, so records written by two running copies both survive. ParseInt accepts
// only text that is wholly an int.
bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

bool IsDate(std::string_view text) {
  // Only the YYYY-MM-DD shape is checked, not month or day ranges: 9999-99-99 passes.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The blank-separated words of a line; at most `limit` + 1 are taken (one more than a
// line may hold, so a longer line is still told apart).
size_t Words(std::string_view line, std::string_view* words, size_t limit) {
  size_t count = 0;
  size_t i = 0;
  // With limit 7 up to 8 words are stored, so callers need limit + 1 slots; ParseProgress's
  // words[8] and head[3] fit.
  while (count <= limit) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i == line.size()) break;
    const size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    words[count++] = line.substr(start, i - start);
  }
  return count;
}

// The next line of `text` from `pos` (without its LF or CR LF); false at the end.
bool NextLine(std::string_view text, size_t& pos, std::string_view& line) {
  if (pos >= text.size()) return false;
  size_t end = text.find('\n', pos);
  if (end == std::string_view::npos) end = text.size();
  line = text.substr(pos, end - pos);
  // For a last line without LF, pos becomes size + 1, and the next call returns false.
  pos = end + 1;
  // A CR before the LF is dropped, so files with CR LF line ends read the same.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// A board key as BoardKey writes it (16 lowercase hex digits), or "level-N" for a
// numbered record of format 1 that names no known board.
bool IsKey(std::string_view word) {
  if (word.size() == 16) {
    // Uppercase hex is refused, since keys are written in lowercase.
    return std::all_of(word.begin(), word.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  }
  int number = 0;
  // The number must read back identically, so "level-07" and "level-0" are refused while "level-7"
  // passes.
  return word.substr(0, 6) == "level-" && ParseInt(word.substr(6), number) && number >= 1 &&
         std::to_string(number) == word.substr(6);
}

// The key a format 1 record of level `level` is kept under.
std::string NumberedKey(int level) {
  // Levels inside the table get the table's value, formatted as BoardKey formats a fingerprint;
  // other numbers keep a "level-N" key.
  if (level >= 1 && level <= static_cast<int>(kNumberedProgressBoards.size())) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, kNumberedProgressBoards[level - 1]);
    return text;
  }
  return "level-" + std::to_string(level);
}

// One best (moves or pushes) of `into` from `other`'s: a better one with its solution,
// or the solution of an equal one where `into` has none. True when `into` changed.
bool MergeBest(int& best, std::string& lurd, int other_best, const std::string& other_lurd) {
  // Given into 30 moves with no solution: other 30 with a solution copies only the solution; other
  // 28 replaces both.
  if (other_best < best) {
    best = other_best;
    lurd = other_lurd;
    return true;
  }
  if (other_best == best && lurd.empty() && !other_lurd.empty()) {
    lurd = other_lurd;
    return true;
  }
  return false;
}

bool MergeRecord(LevelRecord& into, const LevelRecord& other) {
  // Improvement is judged before the merge; the date moves only when either best improved, and
  // keeps the later of the two dates.
  const bool better = other.best_moves < into.best_moves || other.best_pushes < into.best_pushes;
  bool changed = MergeBest(into.best_moves, into.moves_lurd, other.best_moves, other.moves_lurd);
  changed = MergeBest(into.best_pushes, into.pushes_lurd, other.best_pushes, other.pushes_lurd) || changed;
  if (better) into.date = std::max(into.date, other.date);
  return changed;
}

// The solutions of a format 3 record: "-" for none, "=" for the pushes' solution that
// is the moves' one. One that does not fit the record is left out.
void ReadSolutions(std::string_view moves_word, std::string_view pushes_word, LevelRecord& record) {
  // -1 skips a check: the moves solution must have best_moves letters, and the pushes solution
  // best_pushes capitals.
  if (moves_word != "-" && LurdFitsBest(std::string(moves_word), record.best_moves, -1)) {
    record.moves_lurd = std::string(moves_word);
  }
  // "=" reuses the moves word, which is then checked again against the push count.
  const std::string pushes = pushes_word == "=" ? std::string(moves_word) : std::string(pushes_word);
  if (pushes != "-" && LurdFitsBest(pushes, -1, record.best_pushes)) record.pushes_lurd = pushes;
}

}  // namespace

std::string BoardKey(const BoardMatrix& board) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, BoardFingerprint(board));
  return text;
}

std::string ParseProgress(std::string_view text, Progress& out) {
  size_t pos = 0;
  std::string_view line;
  if (!NextLine(text, pos, line)) return "it is empty";
  std::string_view head[3];
  int version = 0;
  // The count must be exactly 2; a third word makes Words return 3.
  if (Words(line, head, 2) != 2 || head[0] != kProgressMagic || !ParseInt(head[1], version) || version < 1) {
    return "its first line is not \"" + std::string(kProgressMagic) + " " + std::to_string(kProgressVersion) + "\"";
  }
  if (version > kProgressVersion) {
    return "it was written by a newer version of the game (format " + std::to_string(version) + ")";
  }
  std::set<int> numbered_seen;
  const bool numbered = version == 1;
  const char* const shape = numbered             ? "level moves pushes date"
                            : version == 2 ? "board level moves pushes date"
                                           : "board level moves pushes date [moves-solution pushes-solution]";
  const size_t fields = numbered ? 4 : 5;
  // Format 3 may add the two solutions.
  const size_t most_fields = version >= 3 ? 7 : fields;
  for (int number = 2; NextLine(text, pos, line); ++number) {
    std::string_view words[8];
    const size_t count = Words(line, words, 7);
    // Words never stores an empty word, so words[0][0] is safe once count is above 0.
    if (count == 0 || words[0][0] == '#') continue;
    // Format 1 has no key word, so its fields start one word earlier.
    const std::string_view* w = numbered ? words : words + 1;  // level moves pushes date
    LevelRecord record;
    // A record needs at least one move and no more pushes than moves; "4 3 5 ..." is refused.
    if (count < fields || count > most_fields || (!numbered && !IsKey(words[0])) || !ParseInt(w[0], record.level) ||
        !ParseInt(w[1], record.best_moves) || !ParseInt(w[2], record.best_pushes) || !IsDate(w[3]) ||
        record.level < 1 || record.best_moves < 1 || record.best_pushes < 0 ||
        record.best_pushes > record.best_moves) {
      return "line " + std::to_string(number) + " is not \"" + shape + "\"";
    }
    record.date = std::string(w[3]);
    // With 6 words, the missing pushes solution reads as "-".
    if (count > fields) ReadSolutions(words[5], count > 6 ? words[6] : std::string_view("-"), record);
    if (numbered) {
      // Each number once; two numbers of one board make one record, its best kept.
      if (!numbered_seen.insert(record.level).second) {
        return "line " + std::to_string(number) + " is not \"" + shape + "\"";
      }
      // Numbers past the table keep distinct "level-N" keys, so only numbers of one known board
      // merge.
      const auto [it, added] = out.boards.try_emplace(NumberedKey(record.level), record);
      if (!added) MergeRecord(it->second, record);
    } else if (!out.boards.try_emplace(std::string(words[0]), std::move(record)).second) {
      return "line " + std::to_string(number) + " is not \"" + shape + "\"";  // the board was listed already
    }
  }
  return {};
}

const LevelRecord* Progress::Find(const std::string& key) const {
  auto it = boards.find(key);
  return it == boards.end() ? nullptr : &it->second;
}

int Progress::FirstUnsolved(const std::vector<std::string>& level_keys) const {
  for (size_t i = 0; i < level_keys.size(); ++i) {
    // Keys are 1-based by position: keys[0] is level 1. An empty key counts as unsolved.
    if (level_keys[i].empty() || !Solved(level_keys[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool LurdFitsBest(const std::string& lurd, int moves, int pushes) {
  // An empty solution never fits, and only the letters l, u, r, d (either case) may appear.
  if (lurd.empty() || lurd.find_first_not_of("lurdLURD") != std::string::npos) return false;
  if (moves >= 0 && lurd.size() != static_cast<size_t>(moves)) return false;
  const auto capitals = std::count_if(lurd.begin(), lurd.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  // Capitals are pushes: "rRu" fits 3 moves and 1 push.
  return pushes < 0 || capitals == pushes;
}

bool RecordWin(Progress& progress, const std::string& key, int level, int moves, int pushes,
               const std::string& date, const std::string& lurd) {
  LevelRecord won{level, moves, pushes, date, {}, {}};
  // A solution that matches both counts serves as both solutions.
  if (LurdFitsBest(lurd, moves, pushes)) won.moves_lurd = won.pushes_lurd = lurd;
  auto [it, added] = progress.boards.try_emplace(key, won);
  if (added) return true;
  LevelRecord& r = it->second;
  // On an improvement, the level and date are set outright to this win's, not the later of both
  // dates.
  const bool better = moves < r.best_moves || pushes < r.best_pushes;
  const bool changed = MergeRecord(r, won);
  if (better) {
    r.level = level;
    r.date = date;
  }
  return changed;
}

bool MergeProgress(Progress& into, const Progress& other) {
  bool changed = false;
  for (const auto& [key, record] : other.boards) {
    const auto [it, added] = into.boards.try_emplace(key, record);
    // MergeRecord runs only for a key already present, and changed stays on the right so earlier
    // changes never skip a merge.
    changed = (added || MergeRecord(it->second, record)) || changed;
  }
  return changed;
}

std::string EncodeProgress(const Progress& progress) {
  const bool solutions = std::any_of(progress.boards.begin(), progress.boards.end(), [](const auto& entry) {
    return !entry.second.moves_lurd.empty() || !entry.second.pushes_lurd.empty();
  });
  // Without any solution, the older format is written.
  const int version = solutions ? kProgressVersion : kProgressVersionWithoutSolutions;
  std::string text = std::string(kProgressMagic) + " " + std::to_string(version) + "\n";
  text += solutions ? "# board level best-moves best-pushes date moves-solution pushes-solution\n"
                    : "# board level best-moves best-pushes date\n";
  for (const auto& [key, r] : progress.boards) {
    text += key + " " + std::to_string(r.level) + " " + std::to_string(r.best_moves) + " " +
            std::to_string(r.best_pushes) + " " + r.date;
    if (solutions) {
      const std::string moves = r.moves_lurd.empty() ? "-" : r.moves_lurd;
      // A pushes solution equal to the moves one is written as "=", and ReadSolutions expands it
      // back.
      const std::string pushes = r.pushes_lurd.empty() ? "-" : r.pushes_lurd == r.moves_lurd ? "=" : r.pushes_lurd;
      text += " " + moves + " " + pushes;
    }
    text += "\n";
  }
  return text;
}

ProgressLoad LoadProgress(const std::string& path, const std::string& stamp) {
  ProgressLoad result;
  std::error_code ec;
  // A missing file, or one whose existence cannot be checked, yields an empty progress with no
  // message.
  if (!std::filesystem::exists(path, ec)) return result;
  std::string reason;
  std::string bytes;
  // What is read is checked first: a folder, or a file far larger than any progress
  // file, is refused before a byte of it is read.
  if (FileResult read = ReadWholeFile(path, bytes, kMaxProgressFileBytes); !read) {
    std::string why = read.message;
    // The first letter is lowered so the message reads inside a sentence.
    if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
    reason = "it cannot be read (" + why + ")";
  }
  if (reason.empty()) reason = ParseProgress(bytes, result.progress);
  if (reason.empty()) return result;

  // Records parsed before the bad line are discarded too.
  result.progress = Progress{};
  const std::string aside = path + ".unreadable-" + stamp;
  std::filesystem::rename(path, aside, ec);
  const std::string name = std::filesystem::path(path).filename().string();
  if (ec) {
    // A failed rename turns writing off, so the bad file stays as it is.
    result.may_write = false;
    result.message = "The progress file " + name + " is not used: " + reason + ". It could not be set aside (" +
                     ec.message() + "), so this game's progress is not saved over it.";
  } else {
    result.set_aside = aside;
    result.message = "The progress file " + name + " was set aside as " +
                     std::filesystem::path(aside).filename().string() + ": " + reason + ".";
  }
  return result;
}

FileResult SaveProgress(const std::string& path, Progress& progress) {
  std::error_code ec;
  // The parent folder is created first, so a first save into a new data folder succeeds.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) return FileResult::Error(ec.message(), std::filesystem::path(path).parent_path().string());
  // The lock lives until return, covering the read, the merge and the write.
  const FileLock lock(path + ".lock");
  if (!lock.Problem().empty()) return FileResult::Error(lock.Problem(), path + ".lock");
  // What another copy of the game wrote since this one read the file is kept.
  if (std::filesystem::exists(path, ec)) {
    std::string bytes;
    if (FileResult read = ReadWholeFile(path, bytes, kMaxProgressFileBytes); !read) return read;
    Progress on_disk;
    if (const std::string reason = ParseProgress(bytes, on_disk); !reason.empty()) {
      return FileResult::Error("The progress file on disk is not written over: " + reason, path);
    }
    // The caller's progress is updated in place, so it also gains the records found on disk.
    MergeProgress(progress, on_disk);
  }
  return WriteFileAtomically(path, EncodeProgress(progress));
}

std::string ProgressFilePath(const std::string& user_data_folder, const std::string& level_set_file) {
  // For folder D and level set sets/main.lvl, the result is D/main.progress.
  return (std::filesystem::path(user_data_folder) / std::filesystem::path(level_set_file).stem()).string() +
         ".progress";
}

}  // namespace qs
