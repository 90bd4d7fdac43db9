// Reading and writing level lines.
#include "game/level_file.h"

#include <string>

namespace qs {

namespace {

constexpr unsigned char kLineEndByte = 13;
constexpr unsigned char kLineFeedByte = 10;
constexpr unsigned char kEndOfFileMark = 26;

// Reads lines the way the game always has: a line ends at byte 13 (a byte 10 right
// after it is skipped), byte 26 ends the text, and one 120-character buffer is
// reused for every line, so an empty line leaves the previous text in place.
class LineReader {
 public:
  explicit LineReader(const std::string& bytes) : bytes_(bytes) {}

  // Reads the next line into the buffer; returns its length.
  int ReadLine() {
    int length = 0;
    while (!at_end_ && length < kLevelLineBuffer) {
      if (pos_ >= bytes_.size()) { at_end_ = true; break; }
      const auto byte = static_cast<unsigned char>(bytes_[pos_]);
      if (byte == kEndOfFileMark) { at_end_ = true; break; }
      if (byte == kLineEndByte) break;
      buffer_[length++] = static_cast<char>(byte);
      ++pos_;
    }
    SkipRestOfLine();
    if (length > 0) last_filled_length_ = length;
    return length;
  }

  const char* buffer() const { return buffer_; }
  // Length of the last line that put any text into the buffer.
  int last_filled_length() const { return last_filled_length_; }

 private:
  void SkipRestOfLine() {
    while (!at_end_) {
      if (pos_ >= bytes_.size()) { at_end_ = true; return; }
      const auto byte = static_cast<unsigned char>(bytes_[pos_]);
      if (byte == kEndOfFileMark) { at_end_ = true; return; }
      ++pos_;
      if (byte == kLineEndByte) {
        if (pos_ < bytes_.size() && static_cast<unsigned char>(bytes_[pos_]) == kLineFeedByte) ++pos_;
        return;
      }
    }
  }

  const std::string& bytes_;
  size_t pos_ = 0;
  bool at_end_ = false;
  char buffer_[kLevelLineBuffer] = {};
  int last_filled_length_ = 0;
};

}  // namespace

FileResult DecodeLevelText(const std::string& bytes, int line_number, BoardMatrix& matrix) {
  if (line_number < 1) {
    return FileResult::Error("Level " + std::to_string(line_number) +
                             " does not exist: levels are numbered from 1.");
  }
  LineReader reader(bytes);
  int length = 0;
  for (int line = 1; line <= line_number; ++line) length = reader.ReadLine();

  if (length == 0) {
    // An empty line, or a number past the end: the buffer still holds the last
    // non-empty line, which is used when it is a whole board.
    length = reader.last_filled_length();
    if (length == 0) return FileResult::Error("The file holds no level line.");
  }
  if (length < kCellCount) {
    return FileResult::Error("Level line " + std::to_string(line_number) + " has only " +
                             std::to_string(length) + " characters; a board needs 100.");
  }
  BoardMatrix decoded;
  for (int k = 1; k <= kCellCount; ++k) {
    const auto byte = static_cast<unsigned char>(reader.buffer()[k - 1]);
    decoded.Cell(k) = static_cast<int32_t>(byte) - (ScrambleBase + k);
  }
  matrix = decoded;
  return {};
}

FileResult LoadMatrix(const std::string& path, int line_number, BoardMatrix& matrix) {
  std::string bytes;
  if (FileResult read = ReadWholeFile(path, bytes); !read) return read;
  FileResult decoded = DecodeLevelText(bytes, line_number, matrix);
  if (!decoded) decoded.path = path;
  return decoded;
}

std::string EncodeLevelLine(const BoardMatrix& codes, LineEnd end) {
  std::string line;
  line.reserve(kCellCount + 2);
  for (int k = 1; k <= kCellCount; ++k) {
    line.push_back(static_cast<char>(static_cast<unsigned char>((codes.Cell(k) + ScrambleBase + k) & 0xFF)));
  }
  if (end == LineEnd::CrLf) line += "\r\n";
  return line;
}

BoardMatrix WithWorkerMarked(const BoardMatrix& board, int worker_row, int worker_col) {
  BoardMatrix marked = board;
  if (BoardMatrix::Inside(worker_row, worker_col)) {
    marked(worker_row, worker_col) = board(worker_row, worker_col) == ccPlace ? ccWorkerOnPlace : ccWorker;
  }
  return marked;
}

}  // namespace qs
