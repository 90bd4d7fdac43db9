// Level-set reading on top of the game's own line decoder, one line at a time.
#include "solver/level_set.h"

#include "base/file_io.h"
#include "game/level_file.h"

namespace qs::solver {
namespace {

// Where a line starts in the file's bytes and how many bytes it holds, not counting its CR or CR
// LF end.
struct Line {
  size_t start = 0;
  size_t length = 0;
};

// The lines as the game's reader sees them: a line ends at CR (an LF right after it
// belongs to that end), byte 26 ends the text.
std::vector<Line> SplitLines(const std::string& bytes, LevelSetLines& shape) {
  std::vector<Line> lines;
  Line line;
  bool open_line = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // Nothing after byte 26 is read, but a line already begun before it is still kept below.
    if (byte == 26) break;
    if (byte == 13) {
      lines.push_back(line);
      const bool lf = i + 1 < bytes.size() && bytes[i + 1] == '\n';
      ++(lf ? shape.crlf : shape.other);
      if (lf) ++i;
      // The next line starts just past the CR, or past the LF when one followed it.
      line = Line{i + 1, 0};
      open_line = false;
      continue;
    }
    // A bare LF stays inside the line and adds to its length; first_bare_lf gets the 1-based
    // number of the line holding it, e.g. 3 for an LF inside the third line.
    if (byte == 10 && shape.first_bare_lf == 0) shape.first_bare_lf = static_cast<int>(lines.size()) + 1;
    ++line.length;
    open_line = true;
  }
  // Bytes after the last CR form a final line counted as `other`; when nothing follows the last CR
  // no line is added, which is how an empty last line is allowed.
  if (open_line) {
    lines.push_back(line);
    ++shape.other;
  }
  return lines;
}

}  // namespace

LevelSetError ReadLevelSet(const std::string& path, std::vector<BoardMatrix>& levels, LevelSetLines* lines_out) {
  std::string bytes;
  if (FileResult read = ReadWholeFile(path, bytes); !read) return {path + ": " + read.message};
  LevelSetLines shape;
  const std::vector<Line> lines = SplitLines(bytes, shape);
  // An empty file, or one whose first byte is 26, gives no lines.
  if (lines.empty()) return {path + ": the file holds no level line (lines end in CR LF)"};
  std::vector<BoardMatrix> read;
  read.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string where = path + ":" + std::to_string(i + 1) + ": ";
    // Two line ends in a row, such as CR CR, make an empty line here and fail the whole file.
    if (lines[i].length == 0) return {where + "the line is empty"};
    // Longer lines pass: only their first kCellCount bytes are decoded and the rest is ignored.
    if (lines[i].length < static_cast<size_t>(kCellCount)) {
      return {where + "the line has only " + std::to_string(lines[i].length) +
              " characters; a board needs 100"};
    }
    BoardMatrix board;
    if (FileResult result = DecodeLevelText(bytes.substr(lines[i].start, kCellCount), 1, board); !result) {
      return {where + result.message};
    }
    // Cells are numbered 1..kCellCount, and each must decode to a code from ccFloor to
    // ccWorkerOnPlace.
    for (int k = 1; k <= kCellCount; ++k) {
      if (board.Cell(k) < ccFloor || board.Cell(k) > ccWorkerOnPlace) {
        return {where + "character " + std::to_string(k) + " decodes to cell code " +
                std::to_string(board.Cell(k)) + ", not a code 0..6 (not a level line?)"};
      }
    }
    read.push_back(board);
  }
  // The caller's `levels` and `lines_out` are written only after every line has passed, so an
  // error leaves them untouched.
  levels = std::move(read);
  if (lines_out) *lines_out = shape;
  return {};
}

std::string EncodeLevelSet(const std::vector<BoardMatrix>& levels) {
  std::string bytes;
  // Every level is written with a CR LF end, including the last.
  for (const BoardMatrix& board : levels) bytes += EncodeLevelLine(board, LineEnd::CrLf);
  return bytes;
}

}  // namespace qs::solver
