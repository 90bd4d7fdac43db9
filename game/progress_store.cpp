// Reading and writing the progress file.
#include "game/progress_store.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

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

}  // namespace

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
  for (int number = 2; NextLine(text, pos, line); ++number) {
    std::string_view words[5];
    const size_t count = Words(line, words, 4);
    if (count == 0 || words[0][0] == '#') continue;
    int level = 0;
    LevelRecord record;
    if (count != 4 || !ParseInt(words[0], level) || !ParseInt(words[1], record.best_moves) ||
        !ParseInt(words[2], record.best_pushes) || !IsDate(words[3]) || level < 1 || record.best_moves < 1 ||
        record.best_pushes < 0 || record.best_pushes > record.best_moves) {
      return "line " + std::to_string(number) + " is not \"level moves pushes date\"";
    }
    record.date = std::string(words[3]);
    // The file lists levels in order, so the hint makes each insertion constant time.
    const size_t before = out.levels.size();
    out.levels.emplace_hint(out.levels.end(), level, std::move(record));
    if (out.levels.size() == before) {  // the level was listed already
      return "line " + std::to_string(number) + " is not \"level moves pushes date\"";
    }
  }
  return {};
}

const LevelRecord* Progress::Find(int level) const {
  auto it = levels.find(level);
  return it == levels.end() ? nullptr : &it->second;
}

int Progress::FirstUnsolved(int level_count) const {
  for (int level = 1; level <= level_count; ++level) {
    if (!Solved(level)) return level;
  }
  return 0;
}

bool RecordWin(Progress& progress, int level, int moves, int pushes, const std::string& date) {
  auto [it, added] = progress.levels.try_emplace(level, LevelRecord{moves, pushes, date});
  if (added) return true;
  LevelRecord& r = it->second;
  const bool better = moves < r.best_moves || pushes < r.best_pushes;
  if (!better) return false;
  r.best_moves = std::min(r.best_moves, moves);
  r.best_pushes = std::min(r.best_pushes, pushes);
  r.date = date;
  return true;
}

std::string EncodeProgress(const Progress& progress) {
  std::string text = std::string(kProgressMagic) + " " + std::to_string(kProgressVersion) + "\n";
  text += "# level best-moves best-pushes date\n";
  for (const auto& [level, r] : progress.levels) {
    text += std::to_string(level) + " " + std::to_string(r.best_moves) + " " + std::to_string(r.best_pushes) + " " +
            r.date + "\n";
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

FileResult SaveProgress(const std::string& path, const Progress& progress) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) return FileResult::Error(ec.message(), std::filesystem::path(path).parent_path().string());
  return WriteFileAtomically(path, EncodeProgress(progress));
}

std::string ProgressFilePath(const std::string& user_data_folder, const std::string& level_set_file) {
  return (std::filesystem::path(user_data_folder) / std::filesystem::path(level_set_file).stem()).string() +
         ".progress";
}

}  // namespace qs
