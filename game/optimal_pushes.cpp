// The optimal-pushes table.
#include "game/optimal_pushes.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "base/file_io.h"

namespace qs {

uint64_t BoardFingerprint(const BoardMatrix& board) {
  // This is 64-bit FNV-1a: the offset basis, then an XOR and a multiply by the prime for each
  // cell. Only the low byte of each cell code enters, in cell order 1..kCellCount.
  uint64_t hash = 14695981039346656037ull;
  for (int k = 1; k <= kCellCount; ++k) {
    hash ^= static_cast<uint8_t>(board.Cell(k));
    hash *= 1099511628211ull;
  }
  return hash;
}

std::optional<int> OptimalPushes::For(int level, const BoardMatrix& board) const {
  auto it = levels.find(level);
  // A level that is listed but has a changed board has no optimal value.
  if (it == levels.end() || it->second.fingerprint != BoardFingerprint(board)) return std::nullopt;
  return it->second.pushes;
}

OptimalPushes ParseOptimalPushes(const std::string& text) {
  OptimalPushes table;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    int level = 0, pushes = 0;
    uint64_t fingerprint = 0;
    char extra = 0;
    // Exactly three fields must be read. A fourth non-blank character makes sscanf return 4 and
    // the line is skipped, and the fingerprint takes at most 16 hex digits.
    if (std::sscanf(line.c_str(), "%d %d %16" SCNx64 " %c", &level, &pushes, &fingerprint, &extra) != 3) continue;
    if (level < 1 || pushes < 0) continue;
    // A later line for the same level replaces an earlier one.
    table.levels[level] = {pushes, fingerprint};
  }
  return table;
}

std::string EncodeOptimalPushes(const OptimalPushes& table, const std::string& comment) {
  std::string text = "# " + comment + "\n# level pushes fingerprint\n";
  for (const auto& [level, e] : table.levels) {
    char line[64];
    // Fingerprints are zero-padded to 16 hex digits, which ParseOptimalPushes reads back.
    std::snprintf(line, sizeof line, "%d %d %016" PRIx64 "\n", level, e.pushes, e.fingerprint);
    text += line;
  }
  return text;
}

OptimalPushes ReadOptimalPushes(const std::string& path, std::string* problem) {
  std::string bytes;
  if (FileResult read = ReadWholeFile(path, bytes); !read) {
    // A missing file gives an empty table without a problem. Other read failures are reported only
    // when `problem` is given.
    if (problem != nullptr && read.message != SystemErrorText(ENOENT)) *problem = read.Describe();
    return {};
  }
  return ParseOptimalPushes(bytes);
}

}  // namespace qs
