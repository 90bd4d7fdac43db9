// Reading a level file into titled boards.
#include "game/titled_boards.h"

#include <algorithm>

#include "base/file_io.h"
#include "game/level_file.h"

namespace qs {

namespace {

// How many lines in a row from the first are long enough to hold a board. A line
// ends at byte 13 or 10, and byte 26 ends the text, as the level reader takes them.
int FullLinesAtStart(const std::string& bytes) {
  int lines = 0;
  size_t length = 0;
  for (size_t i = 0; i <= bytes.size(); ++i) {
    const bool end_of_text = i == bytes.size() || bytes[i] == 26;
    const bool line_end = end_of_text || bytes[i] == 13 || bytes[i] == 10;
    if (!line_end) {
      ++length;
      continue;
    }
    if (bytes[i] == 10 && i > 0 && bytes[i - 1] == 13 && length == 0) continue;  // CR LF
    if (length < static_cast<size_t>(kCellCount)) break;
    ++lines;
    length = 0;
    if (end_of_text) break;
  }
  return lines;
}

}  // namespace

std::vector<TitledBoard> LevelsOfText(const std::string& bytes, int max_levels) {
  std::vector<TitledBoard> levels;
  const int count = std::min(FullLinesAtStart(bytes), max_levels);
  for (int n = 1; n <= count; ++n) {
    TitledBoard level{std::to_string(n), {}};
    if (!DecodeLevelText(bytes, n, level.board)) break;
    levels.push_back(std::move(level));
  }
  return levels;
}

std::vector<TitledBoard> ReadLevelList(const std::string& path, int max_levels, std::string* problem) {
  std::string bytes;
  if (FileResult read = ReadWholeFile(path, bytes, 4 * 1024 * 1024); !read) {
    if (problem != nullptr) *problem = read.Describe();
    return {};
  }
  return LevelsOfText(bytes, max_levels);
}

}  // namespace qs
