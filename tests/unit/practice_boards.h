// Where the public practice boards lie: beside the repository (or beside the folder
// of its worktrees), when they are at hand at all.
#pragma once

#include <filesystem>
#include <string>

namespace qs::testing {

inline std::string PracticeBoardsPath() {
  for (const char* relative : {"/../shared/bench/practice_boards.xsb", "/../../shared/bench/practice_boards.xsb"}) {
    const std::string path = std::string(QS_SOURCE_DIR) + relative;
    if (std::filesystem::is_regular_file(path)) return path;
  }
  return {};
}

}  // namespace qs::testing
