// XSB reading and writing, and reading level-set files, as the level tool uses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "game/level_file.h"
#include "solver/level_set.h"
#include "solver/xsb.h"
#include "solver_test_support.h"

namespace qs {
namespace {

using solver::ParseXsb;
using solver::XsbLevel;

TEST(Xsb, ReadsEveryCharacterAndPadsTopLeft) {
  std::vector<XsbLevel> levels;
  // CRLF line ends are used on purpose: the parser has to drop each '\r' instead of reading it as
  // a cell.
  ASSERT_TRUE(ParseXsb("#######\r\n#+*$.@#\r\n#-_ ###\r\n#####\r\n", levels).ok());
  ASSERT_EQ(levels.size(), 1u);
  const BoardMatrix& b = levels[0].board;
  const int32_t row2[] = {ccWall, ccWorkerOnPlace, ccBoxOnPlace, ccBox, ccPlace, ccWorker, ccWall};
  // Traced along "#+*$.@#": '+' is a worker on a place, '*' a box on a place, '$' a box, '.' a
  // place and '@' a worker.
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(b(2, c), row2[c - 1]) << "column " << c;
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(b(3, c), ccFloor) << "'-', '_' and ' ' are floor";
  // Row 4 is "#####", five cells long, so column 6 is past its end and must be filled with floor.
  EXPECT_EQ(b(4, 6), ccFloor) << "a short row is padded with floor";
  EXPECT_EQ(b(5, 1), ccFloor) << "rows below the level are floor";
  EXPECT_EQ(b(1, 10), ccFloor);
}

TEST(Xsb, SplitsLevelsAtBlankAndCommentLines) {
  const std::string text =
      "Title: first\n"
      "####\n#@.#\n#$ #\n####\n"
      "; a comment right after a level\n"
      "#####\n#@$.#\n#####\n"
      "\n   \n"
      "#####\n#.$@#\n#####\n";
  std::vector<XsbLevel> levels;
  ASSERT_TRUE(ParseXsb(text, levels).ok());
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].first_line, 2);
  EXPECT_EQ(levels[1].first_line, 7);
  EXPECT_EQ(levels[2].first_line, 12);
  // In "#.$@#" the worker is the fourth character, so it lands in column 4.
  EXPECT_EQ(levels[2].board(2, 4), ccWorker);
}

TEST(Xsb, RefusesLevelsLargerThanTheBoardNamingTheLine) {
  struct Case { std::string text; int line; };
  const Case cases[] = {
      {"; wide\n###########\n#@$.      #\n###########\n", 2},
      {"#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n", 11},
  };
  for (const Case& c : cases) {
    std::vector<XsbLevel> levels;
    const solver::XsbError error = ParseXsb(c.text, levels);
    EXPECT_FALSE(error.ok());
    EXPECT_EQ(error.line, c.line) << error.reason;
    EXPECT_NE(error.reason.find("10 x 10"), std::string::npos) << error.reason;
  }
  std::vector<XsbLevel> levels;
  // Text with no board rows at all is an error, not an empty success.
  EXPECT_FALSE(ParseXsb("Title only\n\n", levels).ok());
}

TEST(Xsb, RefusesABoardRowWithAStrayCharacterNamingTheLine) {
  // Each stray character used to end the level there and start another below it.
  struct Case { std::string text; int line; const char* named; };
  const Case cases[] = {
      {"#####\n#@$.#\n#\t  #\n#####\n", 3, "a tab"},
      {std::string("#####\n#@$.#\n#  \0#\n#####\n", 24), 3, "byte 0"},
      {"; title\n#####\n#@$.x\n#   #\n#####\n", 3, "'x'"},
      {"#####\n#@$.#\n#   #\n####x\n", 4, "'x'"},  // the last row starts with a wall
      {"  ####x\n  #@$.#\n  #####\n", 1, "'x'"},
  };
  for (const Case& c : cases) {
    std::vector<XsbLevel> levels;
    const solver::XsbError error = ParseXsb(c.text, levels);
    EXPECT_EQ(error.line, c.line) << c.text << error.reason;
    EXPECT_NE(error.reason.find(c.named), std::string::npos) << error.reason;
    // A failed parse leaves the output empty, so levels read before the bad row are not returned
    // either.
    EXPECT_TRUE(levels.empty());
  }
  // Titles and comments around levels, and trailing blanks, are not stray characters.
  std::vector<XsbLevel> levels;
  // Spaces and a tab after a row's last wall are accepted. The "Author:" and "; note" lines only
  // separate the two levels.
  EXPECT_TRUE(ParseXsb("Level 1\n#####\n#@$.#  \t\n#####\nAuthor: someone\n; note\n#####\n#.$@#\n#####\n",
                       levels).ok());
  EXPECT_EQ(levels.size(), 2u);
}

// The second board starts with two floor-only rows and is indented, so writing must keep its
// offset. The third is 10 x 10, the largest size accepted.
TEST(Xsb, WriteThenReadGivesTheSameBoard) {
  const char* boards[] = {
      "#####\n#+*$#\n#. @#\n#####\n",                            // worker on a place, box on a place
      "-\n-\n  ####\n  #@.#\n  #$ #\n  ####\n",                    // room away from the top-left corner
      "##########\n#@      .#\n#$       #\n#        #\n#        #\n#        #\n#        #\n#        #\n#        #\n##########\n",
  };
  for (const char* xsb : boards) {
    const BoardMatrix board = testing::BoardFromXsb(xsb);
    EXPECT_EQ(testing::BoardFromXsb(solver::FormatXsb(board)), board) << xsb;
  }
  // The written text holds only the level's own rows and columns, ending each row with '\n', and
  // none of the padding floor around it.
  EXPECT_EQ(solver::FormatXsb(testing::BoardFromXsb("#####\n#+*$#\n#####\n")), "#####\n#+*$#\n#####\n");
}

class LevelSetFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time from sharing one
    // file.
    path_ = (std::filesystem::temp_directory_path() /
             ("qs_level_set_" + std::to_string(::getpid()) + ".dat")).string();
  }
  void TearDown() override { std::filesystem::remove(path_); }
  // Binary mode writes "\r\n" unchanged. The temporary stream is closed at the end of the
  // statement, so the bytes are on disk before ReadLevelSet opens the file.
  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string path_;
};

TEST_F(LevelSetFile, ReadsWhatWasWritten) {
  const BoardMatrix a = testing::BoardFromXsb("#####\n#@$.#\n#####\n");
  const BoardMatrix b = testing::BoardFromXsb("#####\n#+*$#\n#####\n");
  Write(solver::EncodeLevelSet({a, b}));
  std::vector<BoardMatrix> levels;
  ASSERT_TRUE(solver::ReadLevelSet(path_, levels).ok());
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0], a);
  EXPECT_EQ(levels[1], b);
}

TEST_F(LevelSetFile, NamesFileLineAndReasonForBadInput) {
  const std::string good = EncodeLevelLine(testing::BoardFromXsb("#####\n#@$.#\n#####\n"), LineEnd::CrLf);
  struct Case { std::string bytes; std::string expected; };
  const Case cases[] = {
      {good + "short line\r\n", ":2: "},
      {good + "\r\n" + good, ":2: the line is empty"},
      {good + std::string(100, 'z') + "\r\n", ":2: character 1 decodes"},
      {"", "no level line"},
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    std::vector<BoardMatrix> levels;
    const solver::LevelSetError error = solver::ReadLevelSet(path_, levels);
    // Every message must name the file path as well as the reason.
    EXPECT_NE(error.message.find(path_), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(c.expected), std::string::npos) << error.message;
  }
  std::vector<BoardMatrix> levels;
  // A path that does not exist reports "File not found" rather than a parse error.
  EXPECT_NE(solver::ReadLevelSet(path_ + ".missing", levels).message.find("File not found"), std::string::npos);
}

TEST_F(LevelSetFile, CountsHowTheLinesEnd) {
  const std::string line = solver::EncodeLevelSet({testing::BoardFromXsb("#####\n#@$.#\n#####\n")});
  // The first 100 characters of an encoded line, without its line end.
  const std::string cells = line.substr(0, 100);
  // The counts check how many lines end in CRLF and how many end some other way, and check
  // first_bare_lf, which is 1 in the LF case and 0 otherwise.
  struct Case { std::string bytes; size_t levels; int crlf, other, bare_lf; };
  const Case cases[] = {
      {line + line + line, 3, 3, 0, 0},
      {line + line + cells, 3, 2, 1, 0},           // the last line has no line end
      {cells + "\r" + cells + "\r\n", 2, 1, 1, 0},  // a bare CR ends a line too
      {cells + "\n" + cells + "\n", 1, 0, 1, 1},    // LF ends: the game reads one long line
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    std::vector<BoardMatrix> levels;
    solver::LevelSetLines lines;
    // The optional third argument receives the line-end counts.
    ASSERT_TRUE(solver::ReadLevelSet(path_, levels, &lines).ok());
    EXPECT_EQ(levels.size(), c.levels);
    EXPECT_EQ(lines.crlf, c.crlf);
    EXPECT_EQ(lines.other, c.other);
    EXPECT_EQ(lines.first_bare_lf, c.bare_lf);
  }
}

}  // namespace
}  // namespace qs
