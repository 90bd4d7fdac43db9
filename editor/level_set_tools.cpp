// Append and transpose of the level set.
#include "editor/level_set_tools.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace qs::editor {

namespace {

FileResult ReadExisting(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileResult::Error(SystemErrorText(errno ? errno : ENOENT), path);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return FileResult::Error(SystemErrorText(errno ? errno : EIO), path);
  out = text.str();
  return {};
}

constexpr char kEndOfFileMark = '\x1a';

// The line number (counting as the reader does, lines ending at CR) of the first line
// feed with no CR before it, or 0. The reader takes such a byte as part of the line,
// so a file with bare LF line ends reads as one long line: its first level over and
// over. Bytes after the end-of-file mark are never read.
int FirstBareLineFeed(const std::string& bytes) {
  int line = 1;
  for (size_t i = 0; i < bytes.size() && bytes[i] != kEndOfFileMark; ++i) {
    if (bytes[i] == '\r') ++line;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return line;
  }
  return 0;
}

}  // namespace

FileResult AppendLevelLine(const std::string& level_file, const BoardMatrix& codes) {
  std::string text;
  errno = 0;
  if (FileResult read = ReadExisting(level_file, text); !read) return read;
  // The reader stops at an end-of-file mark, so the new line goes before it; the mark
  // and whatever follows it stay as they were.
  const size_t end = std::min(text.find(kEndOfFileMark), text.size());
  std::string line = EncodeLevelLine(codes, LineEnd::CrLf);
  // The reader ends a line at CR; text ending in anything else would glue the new
  // board onto its last level.
  const std::string_view before(text.data(), end);
  if (!before.empty() && !before.ends_with('\r') && !before.ends_with("\r\n")) line.insert(0, "\r\n");
  text.insert(end, line);
  return WriteFileAtomically(level_file, text);
}

BoardMatrix Transposed(const BoardMatrix& board) {
  BoardMatrix out;
  for (int i = 1; i <= kBoardSize; ++i) {
    for (int j = 1; j <= kBoardSize; ++j) out(i, j) = board(j, i);
  }
  return out;
}

FileResult TransposeLevelSet(const std::string& in_file, const std::string& out_file, BoardMatrix* last_board) {
  std::string bytes;
  errno = 0;
  if (FileResult read = ReadExisting(in_file, bytes); !read) return read;
  if (const int line = FirstBareLineFeed(bytes); line > 0) {
    return FileResult::Error("Line " + std::to_string(line) +
                                 " holds a line feed with no carriage return before it; level-set lines end in "
                                 "CR LF, and the game reads what follows such a line feed as part of the same line.",
                             in_file);
  }
  std::string out;
  BoardMatrix level;
  for (int n = 1; n <= kLevelCount; ++n) {
    FileResult decoded = DecodeLevelText(bytes, n, level);
    if (!decoded) {
      decoded.path = in_file;
      return decoded;
    }
    out += EncodeLevelLine(Transposed(level), LineEnd::CrLf);
  }
  if (last_board) *last_board = level;
  return WriteFileAtomically(out_file, out);
}

}  // namespace qs::editor
