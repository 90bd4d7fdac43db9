// The fewest pushes that solve each level of the shipped level set, as the solver
// found them. The table names each board by a fingerprint of its cells, so a level set
// changed since (a level appended, the set transposed) simply has no entry.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/cell_codes.h"

namespace qs {

inline constexpr const char* kOptimalPushesFile = "\\optimal_pushes.txt";

// FNV-1a over the 100 cell codes of the board as the level file holds it.
uint64_t BoardFingerprint(const BoardMatrix& board);

struct OptimalPushes {
  struct Entry {
    int pushes = 0;
    uint64_t fingerprint = 0;
  };
  std::map<int, Entry> levels;

  // The optimal pushes of level `level` when `board` is the board the table knows.
  std::optional<int> For(int level, const BoardMatrix& board) const;
};

// Lines "level pushes fingerprint" (the fingerprint in 16 hex digits); '#' starts a
// comment line. Lines that don't read so are skipped.
OptimalPushes ParseOptimalPushes(const std::string& text);
std::string EncodeOptimalPushes(const OptimalPushes& table, const std::string& comment);

// Reads the table file; a missing or unreadable file is an empty table. When the file
// is there but cannot be read (a folder by that name, say), `problem` receives why,
// naming the file.
OptimalPushes ReadOptimalPushes(const std::string& path, std::string* problem = nullptr);

}  // namespace qs
