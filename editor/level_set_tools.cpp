// Append and transpose of the level set.
#include "editor/level_set_tools.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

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

}  // namespace

FileResult AppendLevelLine(const std::string& level_file, const BoardMatrix& codes) {
  std::string text;
  errno = 0;
  if (FileResult read = ReadExisting(level_file, text); !read) return read;
  // The reader ends a line at CR; a file ending in anything else would glue the new
  // board onto its last level.
  if (!text.empty() && text.back() != '\r' && !(text.size() >= 2 && text.ends_with("\r\n"))) text += "\r\n";
  text += EncodeLevelLine(codes, LineEnd::CrLf);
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
