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

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

bool IsDate(std::string_view text) {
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
  pos = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// A board key as BoardKey writes it (16 lowercase hex digits), or "level-N" for a
// numbered record of format 1 that names no known board.
bool IsKey(std::string_view word) {
  if (word.size() == 16) {
    return std::all_of(word.begin(), word.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  }
  int number = 0;
  return word.substr(0, 6) == "level-" && ParseInt(word.substr(6), number) && number >= 1 &&
         std::to_string(number) == word.substr(6);
}

// The key a format 1 record of level `level` is kept under.
std::string NumberedKey(int level) {
  if (level >= 1 && level <= static_cast<int>(kNumberedProgressBoards.size())) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, kNumberedProgressBoards[level - 1]);
    return text;
  }
  return "level-" + std::to_string(level);
}

bool MergeRecord(LevelRecord& into, const LevelRecord& other) {
  if (other.best_moves >= into.best_moves && other.best_pushes >= into.best_pushes) return false;
  into.best_moves = std::min(into.best_moves, other.best_moves);
  into.best_pushes = std::min(into.best_pushes, other.best_pushes);
  into.date = std::max(into.date, other.date);
  return true;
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
  if (Words(line, head, 2) != 2 || head[0] != kProgressMagic || !ParseInt(head[1], version) || version < 1) {
    return "its first line is not \"" + std::string(kProgressMagic) + " " + std::to_string(kProgressVersion) + "\"";
  }
  if (version > kProgressVersion) {
    return "it was written by a newer version of the game (format " + std::to_string(version) + ")";
  }
  std::set<int> numbered_seen;
  const bool numbered = version == 1;
  const char* const shape = numbered ? "level moves pushes date" : "board level moves pushes date";
  const size_t fields = numbered ? 4 : 5;
  for (int number = 2; NextLine(text, pos, line); ++number) {
    std::string_view words[6];
    const size_t count = Words(line, words, 5);
    if (count == 0 || words[0][0] == '#') continue;
    const std::string_view* w = numbered ? words : words + 1;  // level moves pushes date
    LevelRecord record;
    if (count != fields || (!numbered && !IsKey(words[0])) || !ParseInt(w[0], record.level) ||
        !ParseInt(w[1], record.best_moves) || !ParseInt(w[2], record.best_pushes) || !IsDate(w[3]) ||
        record.level < 1 || record.best_moves < 1 || record.best_pushes < 0 ||
        record.best_pushes > record.best_moves) {
      return "line " + std::to_string(number) + " is not \"" + shape + "\"";
    }
    record.date = std::string(w[3]);
    if (numbered) {
      // Each number once; two numbers of one board make one record, its best kept.
      if (!numbered_seen.insert(record.level).second) {
        return "line " + std::to_string(number) + " is not \"" + shape + "\"";
      }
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
    if (level_keys[i].empty() || !Solved(level_keys[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool RecordWin(Progress& progress, const std::string& key, int level, int moves, int pushes,
               const std::string& date) {
  auto [it, added] = progress.boards.try_emplace(key, LevelRecord{level, moves, pushes, date});
  if (added) return true;
  LevelRecord& r = it->second;
  const bool better = moves < r.best_moves || pushes < r.best_pushes;
  if (!better) return false;
  r.level = level;
  r.best_moves = std::min(r.best_moves, moves);
  r.best_pushes = std::min(r.best_pushes, pushes);
  r.date = date;
  return true;
}

bool MergeProgress(Progress& into, const Progress& other) {
  bool changed = false;
  for (const auto& [key, record] : other.boards) {
    const auto [it, added] = into.boards.try_emplace(key, record);
    changed = (added || MergeRecord(it->second, record)) || changed;
  }
  return changed;
}

std::string EncodeProgress(const Progress& progress) {
  std::string text = std::string(kProgressMagic) + " " + std::to_string(kProgressVersion) + "\n";
  text += "# board level best-moves best-pushes date\n";
  for (const auto& [key, r] : progress.boards) {
    text += key + " " + std::to_string(r.level) + " " + std::to_string(r.best_moves) + " " +
            std::to_string(r.best_pushes) + " " + r.date + "\n";
  }
  return text;
}

ProgressLoad LoadProgress(const std::string& path, const std::string& stamp) {
  ProgressLoad result;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return result;
  std::string reason;
  std::string bytes;
  // What is read is checked first: a folder, or a file far larger than any progress
  // file, is refused before a byte of it is read.
  if (FileResult read = ReadWholeFile(path, bytes, kMaxProgressFileBytes); !read) {
    std::string why = read.message;
    if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
    reason = "it cannot be read (" + why + ")";
  }
  if (reason.empty()) reason = ParseProgress(bytes, result.progress);
  if (reason.empty()) return result;

  result.progress = Progress{};
  const std::string aside = path + ".unreadable-" + stamp;
  std::filesystem::rename(path, aside, ec);
  const std::string name = std::filesystem::path(path).filename().string();
  if (ec) {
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
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) return FileResult::Error(ec.message(), std::filesystem::path(path).parent_path().string());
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
    MergeProgress(progress, on_disk);
  }
  return WriteFileAtomically(path, EncodeProgress(progress));
}

std::string ProgressFilePath(const std::string& user_data_folder, const std::string& level_set_file) {
  return (std::filesystem::path(user_data_folder) / std::filesystem::path(level_set_file).stem()).string() +
         ".progress";
}

}  // namespace qs
