// The level-line reader and writer.
#include "game/level_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qs {
namespace {

// Because k * 7 is a multiple of 7, every cell gets seed % 7, so SampleBoard(3) is a board holding
// 3 in each cell and boards built from different seeds below 7 differ in every cell.
BoardMatrix SampleBoard(int seed) {
  BoardMatrix m;
  for (int k = 1; k <= kCellCount; ++k) m.Cell(k) = (k * 7 + seed) % 7;
  return m;
}

// Encodes with no line end so that each read case can join lines with exactly the separator it is
// testing.
std::string Line(const BoardMatrix& m) { return EncodeLevelLine(m, LineEnd::None); }

TEST(LevelLine, WrittenLinesHoldNoLineEndOrEndOfFileMark) {
  // Each of the seven codes fills a whole board, so every character the writer can produce for
  // that code is checked against CR and the byte-26 mark.
  for (int code = 0; code <= 6; ++code) {
    BoardMatrix board;
    for (int k = 1; k <= kCellCount; ++k) board.Cell(k) = code;
    const std::string line = Line(board);
    ASSERT_EQ(line.size(), 100u) << code;
    EXPECT_EQ(line.find('\r'), std::string::npos) << code;
    EXPECT_EQ(line.find('\x1a'), std::string::npos) << code;
    // Each character is the cell's code plus ScrambleBase plus its 1-based position: for code 6
    // the first is ScrambleBase + 7 and the hundredth is ScrambleBase + 106.
    EXPECT_EQ(static_cast<unsigned char>(line[0]), code + ScrambleBase + 1) << code;
    EXPECT_EQ(static_cast<unsigned char>(line[99]), code + ScrambleBase + 100) << code;
  }
}

TEST(LevelLine, WriteThenReadGivesTheSameCodesWithTheWorkerMarked) {
  // The worker's cell is tried as both a place and a floor, so the writer must use the
  // worker-on-place code in the first case and the plain worker code in the second.
  for (int on_place = 0; on_place <= 1; ++on_place) {
    BoardMatrix board = SampleBoard(3);
    board(4, 5) = on_place ? ccPlace : ccFloor;
    BoardMatrix written = WithWorkerMarked(board, 4, 5);
    EXPECT_EQ(written(4, 5), on_place ? ccWorkerOnPlace : ccWorker);
    BoardMatrix read;
    ASSERT_TRUE(DecodeLevelText(EncodeLevelLine(written, LineEnd::CrLf), 1, read));
    EXPECT_EQ(read, written);
  }
}

struct ReadCase {
  const char* name;
  std::string text;
  // The 1-based line asked of the reader; zero and negatives belong to the refusal cases.
  int line;
  int expected_board;  // seed of the expected board, or -1 for an error
};

TEST(LevelLine, ReaderFollowsTheLineRules) {
  const BoardMatrix a = SampleBoard(1), b = SampleBoard(2), c = SampleBoard(4);
  // Thirty extra characters after a 100-character line make a 130-character line, longer than 120.
  const std::string long_tail(30, 'x');
  const ReadCase cases[] = {
      {"crlf line 2", Line(a) + "\r\n" + Line(b) + "\r\n", 2, 2},
      {"bare cr ends a line", Line(a) + "\r" + Line(b), 2, 2},
      {"bare lf is an ordinary character", Line(a) + "\n" + Line(b), 1, 1},
      {"bare lf does not start line 2", Line(a) + "\n" + Line(b), 2, 1},
      {"byte 26 stops reading", Line(a) + "\r\n" + std::string(1, '\x1a') + Line(b), 2, 1},
      {"120+ characters do not shift later lines",
       Line(a) + long_tail + "\r\n" + Line(b) + "\r\n", 2, 2},
      {"long line yields its first 100", Line(a) + long_tail + "\r\n", 1, 1},
      {"past the end gives the last non-empty line",
       Line(a) + "\r\n" + Line(c) + "\r\n", 9, 4},
      {"user map without line end", Line(b), 1, 2},
      {"short line refused", Line(a) + "\r\n" + Line(b).substr(0, 60) + "\r\n", 2, -1},
      {"short first line refused", Line(a).substr(0, 99), 1, -1},
      {"empty file refused", "", 1, -1},
      {"line 0 refused", Line(a), 0, -1},
      {"negative line refused", Line(a), -3, -1},
  };
  for (const ReadCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    BoardMatrix before = SampleBoard(9);
    BoardMatrix m = before;
    FileResult r = DecodeLevelText(rc.text, rc.line, m);
    if (rc.expected_board < 0) {
      EXPECT_FALSE(r.ok());
      EXPECT_FALSE(r.message.empty());
      // A refused read reports a non-empty message and must leave m equal to the board it held
      // before the call.
      EXPECT_EQ(m, before) << "a refused line must leave the board alone";
    } else {
      ASSERT_TRUE(r.ok()) << r.message;
      EXPECT_EQ(m, SampleBoard(rc.expected_board));
    }
  }
}

TEST(LevelFile, MissingFileReportsFileNotFoundAndKeepsTheBoard) {
  BoardMatrix m = SampleBoard(5);
  // The folder cannot exist, so the load fails before any decoding and must report the exact text
  // "File not found" together with the path it tried.
  FileResult r = LoadMatrix("/nonexistent/dir/origin.dat", 1, m);
  EXPECT_EQ(r.message, "File not found");
  EXPECT_EQ(r.path, "/nonexistent/dir/origin.dat");
  EXPECT_EQ(m, SampleBoard(5));
}

TEST(LevelFile, AtomicWriteAndAppend) {
  auto dir = std::filesystem::temp_directory_path() / "qs_level_file_test";
  std::filesystem::create_directories(dir);
  std::string path = (dir / "set.dat").string();
  ASSERT_TRUE(WriteFileAtomically(path, EncodeLevelLine(SampleBoard(1), LineEnd::CrLf)));
  ASSERT_TRUE(AppendToExistingFile(path, EncodeLevelLine(SampleBoard(2), LineEnd::CrLf)));
  BoardMatrix m;
  ASSERT_TRUE(LoadMatrix(path, 2, m));
  EXPECT_EQ(m, SampleBoard(2));
  // Appending only works on a file already there: the call fails and must not create the missing
  // file.
  EXPECT_FALSE(AppendToExistingFile((dir / "missing.dat").string(), "x").ok());
  EXPECT_FALSE(std::filesystem::exists(dir / "missing.dat"));
  // An atomic write into a folder that does not exist fails instead of creating the folder.
  EXPECT_FALSE(WriteFileAtomically((dir / "no" / "such.dat").string(), "x").ok());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qs
