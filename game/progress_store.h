// The player's progress through a level set: which levels are solved, with the best
// moves and pushes of each and the date of the last best. Kept in a small text file
// per level set under $XDG_DATA_HOME/quarrystep/, written in one step.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/file_io.h"

namespace qs {

// The file's first line names the format and its version.
inline constexpr const char* kProgressMagic = "quarrystep-progress";
inline constexpr int kProgressVersion = 1;
// A file of every level of the largest set is a few kilobytes; one over this size is
// not read at all.
inline constexpr uint64_t kMaxProgressFileBytes = 4 * 1024 * 1024;

struct LevelRecord {
  int best_moves = 0;
  int best_pushes = 0;
  std::string date;  // YYYY-MM-DD of the last improvement
  bool operator==(const LevelRecord&) const = default;
};

// Solved levels by number; a level without an entry is unsolved.
struct Progress {
  std::map<int, LevelRecord> levels;
  bool Solved(int level) const { return levels.count(level) != 0; }
  const LevelRecord* Find(int level) const;
  // The first unsolved level of 1..level_count, or 0 when every one is solved.
  int FirstUnsolved(int level_count) const;
  bool operator==(const Progress&) const = default;
};

// A win: the level becomes solved; its best moves and best pushes are each kept when
// not beaten. Returns true when anything was new or better (the file needs writing).
bool RecordWin(Progress& progress, int level, int moves, int pushes, const std::string& date);

std::string EncodeProgress(const Progress& progress);

// Reads the text of a progress file into `out`, in one pass over it. Returns why it is
// not a progress file this game reads ("it is empty", "line 7 is not ..."), or empty
// when it is.
std::string ParseProgress(std::string_view text, Progress& out);

struct ProgressLoad {
  Progress progress;
  // For the player when the file could not be used; it was then renamed aside (to
  // `set_aside`) and play starts from no progress.
  std::string message;
  std::string set_aside;
  // False when an unreadable file could not be set aside: it is then never written over.
  bool may_write = true;
};

// Reads the file at `path`. A missing file is no progress and no message. A file that
// is not a progress file of a version this game reads is renamed to
// "<path>.unreadable-<stamp>" (stamp: the caller's date and time, e.g.
// "20261216-193000") and the message says why and where it went; so is a folder by
// that name and a file over kMaxProgressFileBytes.
ProgressLoad LoadProgress(const std::string& path, const std::string& stamp);

FileResult SaveProgress(const std::string& path, const Progress& progress);

// The progress file of the level set `level_set_file` (its name, as "origin.dat")
// inside `user_data_folder` ($XDG_DATA_HOME/quarrystep): "<stem>.progress".
std::string ProgressFilePath(const std::string& user_data_folder, const std::string& level_set_file);

}  // namespace qs
