// The player's progress through a level set: which boards are solved, with the best
// moves and pushes of each, the solutions (LURD) that made them, and the date of the
// last best. A record names its board by
// the board's content (a fingerprint of its cells), so a record never attaches to
// another board when the set changes; records of boards no longer in the set stay in
// the file. Kept in a small text file per level set under $XDG_DATA_HOME/quarrystep/,
// merged with the file on disk and written in one step under a lock, so two copies of
// the game keep each other's records.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "game/cell_codes.h"

namespace qs {

// The file's first line names the format and its version.
inline constexpr const char* kProgressMagic = "quarrystep-progress";
// Format 1 named a record by its level number; format 2 names it by its board; format
// 3 adds the solutions of the best moves and the best pushes. A file is written in
// format 2 while no record holds a solution, so older copies of the game still read it.
inline constexpr int kProgressVersion = 3;
inline constexpr int kProgressVersionWithoutSolutions = 2;
// A file of every level of the largest collection, solutions and all, is a few
// megabytes; one over this size is not read at all.
inline constexpr uint64_t kMaxProgressFileBytes = 16 * 1024 * 1024;

// The name of a board in the progress file: its fingerprint in 16 hex digits.
std::string BoardKey(const BoardMatrix& board);

struct LevelRecord {
  int level = 0;  // the level number the board was last solved at, for a reader of the file
  int best_moves = 0;
  int best_pushes = 0;
  std::string date;  // YYYY-MM-DD of the last improvement
  // The solutions that made the bests, as LURD from the board's start: `best_moves`
  // letters, and `best_pushes` capitals. Empty when not known (a record of an older
  // file, or a solution the file held that did not fit its record).
  std::string moves_lurd;
  std::string pushes_lurd;
  bool operator==(const LevelRecord&) const = default;
};

// Solved boards by key; a board without an entry is unsolved.
struct Progress {
  std::map<std::string, LevelRecord> boards;
  bool Solved(const std::string& key) const { return boards.count(key) != 0; }
  const LevelRecord* Find(const std::string& key) const;
  // Is this board solved, and its best moves and pushes: its record, or null.
  const LevelRecord* FindBoard(const BoardMatrix& board) const { return Find(BoardKey(board)); }
  // The first unsolved level, given the key of each level of the set in order (level 1
  // first; an empty key is a level that could not be read, taken as unsolved), or 0
  // when every one is solved.
  int FirstUnsolved(const std::vector<std::string>& level_keys) const;
  bool operator==(const Progress&) const = default;
};

// A win on the board `key`, played as level `level`: the board becomes solved; its
// best moves and best pushes are each kept when not beaten, each with the solution
// `lurd` that made it (empty: not known). A win that equals a best whose solution is
// not known yet gives it its solution. Returns true when anything was new or better
// (the file needs writing).
bool RecordWin(Progress& progress, const std::string& key, int level, int moves, int pushes,
               const std::string& date, const std::string& lurd = {});

// Whether `lurd` can be the solution of a best of `moves` moves (`pushes` < 0) or of
// `pushes` pushes (`moves` < 0): LURD letters only, as many as the count says.
bool LurdFitsBest(const std::string& lurd, int moves, int pushes);

// Takes each record of `other` that `into` lacks or that is better in moves or pushes
// (each best kept with its solution, with the later date); a best equal to one of
// `into` gives its solution where `into` has none. Returns true when `into` changed.
bool MergeProgress(Progress& into, const Progress& other);

std::string EncodeProgress(const Progress& progress);

// Reads the text of a progress file into `out`, in one pass over it. Returns why it is
// not a progress file this game reads ("it is empty", "line 7 is not ..."), or empty
// when it is. A solution of format 3 that is not LURD or does not fit its record is
// left out, its record kept. A record of format 1 (by level number) is taken as a record of the board
// shipped at that number when such files were written (kNumberedProgressBoards); one
// of a number past those is kept under the key "level-N", which names no board.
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

// Writes `progress` to `path` in one step (a temporary file renamed over it), holding
// the advisory lock of "<path>.lock" meanwhile: the records in the file on disk are
// first merged into `progress` (MergeProgress), so records another copy of the game
// wrote since this one read the file are kept. A file on disk that cannot be read is
// not written over (the result says why).
FileResult SaveProgress(const std::string& path, Progress& progress);

// The progress file of the level set `level_set_file` (its name, as "origin.dat")
// inside `user_data_folder` ($XDG_DATA_HOME/quarrystep): "<stem>.progress".
std::string ProgressFilePath(const std::string& user_data_folder, const std::string& level_set_file);

}  // namespace qs
