// Reading and writing the progress file.
#include "game/progress_store.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

namespace qs {

namespace {

bool ParseInt(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

bool IsDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Why the text is not a progress file this game reads; empty when it is.
std::string Parse(const std::string& text, Progress& out) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) return "it is empty";
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::vector<std::string> head = Words(line);
  int version = 0;
  if (head.size() != 2 || head[0] != kProgressMagic || !ParseInt(head[1], version) || version < 1) {
    return "its first line is not \"" + std::string(kProgressMagic) + " " + std::to_string(kProgressVersion) + "\"";
  }
  if (version > kProgressVersion) {
    return "it was written by a newer version of the game (format " + std::to_string(version) + ")";
  }
  for (int number = 2; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    int level = 0;
    LevelRecord record;
    if (words.size() != 4 || !ParseInt(words[0], level) || !ParseInt(words[1], record.best_moves) ||
        !ParseInt(words[2], record.best_pushes) || !IsDate(words[3]) || level < 1 || record.best_moves < 1 ||
        record.best_pushes < 0 || record.best_pushes > record.best_moves || out.Solved(level)) {
      return "line " + std::to_string(number) + " is not \"level moves pushes date\"";
    }
    record.date = words[3];
    out.levels[level] = record;
  }
  return {};
}

}  // namespace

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
  std::ifstream in(path, std::ios::binary);
  if (!in || !std::filesystem::is_regular_file(path, ec)) {
    reason = "it cannot be read (" + SystemErrorText(errno) + ")";
  } else {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) reason = "it cannot be read (" + SystemErrorText(errno) + ")";
  }
  if (reason.empty()) reason = Parse(bytes, result.progress);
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
