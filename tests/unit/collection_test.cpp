// Collections of levels: what is played and what is skipped, with titles, authors and
// the line of every fault; files the game refuses; the public practice boards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "assist/collection_file.h"
#include "solver/collection_text.h"
#include "tests/unit/practice_boards.h"

namespace qs {
namespace {

using assist::SolvabilityBudget;

// The expected line of a skipped level and a substring its reason must contain.
struct Skip {
  int line;
  std::string reason;  // a part of the reason
};

struct CollectionCase {
  const char* name;
  std::string text;
  std::vector<std::string> played;  // titles of the levels played, in order
  std::vector<Skip> skipped;
};

// Puts a CR before every LF, so "a\nb" becomes "a\r\nb".
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Built once and shared between tests. Skip lines count from 1. A board that is too big or too
// full is reported at its first row, while a stray character is reported at its own row. The
// eleven-box case has 6 and 5 boxes on its two rows. The two-worker board inside Comment: and
// Comment-End: is never read as a level.
const std::vector<CollectionCase>& Cases() {
  static const std::vector<CollectionCase> cases = {
      {"titles over, keys under",
       "Title: My Set\nAuthor: Someone\n\n"
       "Level one\n#####\n#@$.#\n#####\nAuthor: Alice\n\n"
       "; Second\n######\n#.$ @#\n######\nTitle: Second proper\n",
       {"Level one", "Second proper"},
       {}},
      {"keys over the board, no blank lines",
       "Title: A\n#####\n#@$.#\n#####\nTitle: B\n#####\n#.$@#\n#####\n",
       {"A", "B"},
       {}},
      {"comments and text between levels",
       "; made by hand\nsome words about the set\n\n#####\n#@$.#\n#####\n\n; just a note\n\n"
       "Comment:\n#####\n#@@.#\n#####\nComment-End:\n\n#####\n#.$@#\n#####\n",
       {"", ""},
       {}},
      {"a separator line of dashes is no board",
       "----------\n\n#####\n#@$.#\n#####\n\n----------\n",
       {""},
       {}},
      {"too wide, too tall",
       "wide\n###########\n#@$.      #\n###########\n\ntall\n###\n#@#\n#$#\n# #\n# #\n# #\n# #\n# #\n#.#\n# #\n###\n"
       "\nfits\n#####\n#@$.#\n#####\n",
       {"fits"},
       {{2, "is 11 x 3"}, {7, "is 3 x 11"}}},
      {"eleven boxes, two workers, no worker, not enclosed",
       "##########\n#@$$$$$$.#\n#.$$$$$..#\n#........#\n##########\n\n"
       "#####\n#@$.#\n#@  #\n#####\n\n"
       "#####\n# $.#\n#####\n\n"
       "####\n#@$.\n####\n",
       {},
       {{1, "11 boxes, at most 10"}, {7, "2 workers"}, {12, "0 workers"}, {16, "not enclosed"}}},
      {"a stray character is skipped with its line, the rest plays",
       "#####\n#@$.#\n#####\n\nbad\n#####\n#@$.#x\n#####\n\n#####\n#@$.#\n#####\n",
       {"", ""},
       {{7, "stray character 'x' in column 6"}}},
      {"a stray character between rows",
       "#####\n#@$.#\n#ab #\n#####\n",
       {},
       {{3, "stray character 'a'"}}},
      {"no solution",
       "######\n#@$ .#\n#$  .#\n######\n",
       {},
       {{1, "has no solution"}}},
  };
  return cases;
}

std::vector<std::string> Titles(const LevelCollection& c) {
  std::vector<std::string> titles;
  for (const CollectionLevel& level : c.levels) titles.push_back(level.title);
  return titles;
}

// Every case is run with LF and again with CR LF, and the skipped lines and reasons must be the
// same for both.
TEST(Collection, PlaysWhatFitsAndSkipsTheRestWithLineAndReasonInEveryLineEnding) {
  for (const CollectionCase& c : Cases()) {
    for (const auto& [ending, text] : {std::pair<const char*, std::string>{"LF", c.text},
                                       {"CR LF", WithCrLf(c.text)}}) {
      SCOPED_TRACE(std::string(c.name) + ", " + ending);
      const assist::CollectionOpen open = assist::ReadCollection(text, "file", SolvabilityBudget{1.0, 5.0});
      EXPECT_EQ(Titles(open.collection), c.played);
      ASSERT_EQ(open.collection.skipped.size(), c.skipped.size()) << SkippedText(open.collection);
      for (size_t i = 0; i < c.skipped.size(); ++i) {
        EXPECT_EQ(open.collection.skipped[i].line, c.skipped[i].line) << open.collection.skipped[i].reason;
        EXPECT_NE(open.collection.skipped[i].reason.find(c.skipped[i].reason), std::string::npos)
            << open.collection.skipped[i].reason;
      }
      // An open counts as ok exactly when at least one level is played.
      EXPECT_EQ(open.ok(), !c.played.empty()) << open.message;
    }
  }
}

TEST(Collection, KeepsTheTitlesAndAuthorsOfTheSetAndEachLevel) {
  // The level lines are the rows where the boards begin, 5 and 11, not the lines of their titles.
  const LevelCollection c = assist::ReadCollection(Cases()[0].text, "file", {}).collection;
  EXPECT_EQ(c.title, "My Set");
  EXPECT_EQ(c.author, "Someone");
  ASSERT_EQ(c.levels.size(), 2u);
  EXPECT_EQ(c.levels[0].author, "Alice");
  EXPECT_EQ(c.levels[1].author, "Someone") << "a level without its own author has the set's";
  EXPECT_EQ(c.levels[0].line, 5);
  EXPECT_EQ(c.levels[1].line, 11);
  // With the key written over the first board, "Title: A" names that level, so the set takes the
  // name passed to ReadCollection.
  EXPECT_EQ(assist::ReadCollection(Cases()[1].text, "file name", {}).collection.title, "file name")
      << "a title over the first board is the level's, and the file's name names the set";
}

TEST(Collection, CentresASmallBoardAndReadsEveryCharacter) {
  const LevelCollection c = solver::ReadCollectionText("#######\r#+*$.@#\r#-_ ###\r#####\r");
  ASSERT_EQ(c.skipped.size(), 1u) << "a bare CR ends a line too";
  EXPECT_NE(c.skipped[0].reason.find("2 workers"), std::string::npos);
  EXPECT_EQ(c.skipped[0].line, 1);

  const LevelCollection one = solver::ReadCollectionText("#####\n#+*$#\n#####\n");
  ASSERT_EQ(one.levels.size(), 1u) << SkippedText(one);
  const BoardMatrix& b = one.levels[0].board;
  // 5 x 3 lies at rows 4..6, columns 3..7.
  EXPECT_EQ(b(4, 3), ccWall);
  // Placed at column offset 3, the second row "#+*$#" puts '+' at column 4, '*' at 5 and '$' at 6.
  EXPECT_EQ(b(5, 4), ccWorkerOnPlace);
  EXPECT_EQ(b(5, 5), ccBoxOnPlace);
  EXPECT_EQ(b(5, 6), ccBox);
  EXPECT_EQ(b(6, 7), ccWall);
  // A cell above the placed board reads as floor.
  EXPECT_EQ(b(3, 3), ccFloor);
}

class CollectionFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps folders of concurrent runs apart.
    dir_ = std::filesystem::temp_directory_path() / ("qs_collection_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const char* name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(CollectionFiles, RefusesWhatIsNoCollectionWithAPlainMessage) {
  struct Bad {
    const char* name;
    std::string path;
    const char* says;
  };
  const std::string huge = Write("huge.txt", "");
  // resize_file makes the file 100 MB long without writing its content.
  std::filesystem::resize_file(huge, 100ull << 20);
  // Each input is paired with a part of the message expected for it. The million blank lines come
  // before a valid board, so the line limit alone refuses that file.
  const std::vector<Bad> bad = {
      {"missing", (dir_ / "none.xsb").string(), "File not found"},
      {"a folder", dir_.string(), "folder"},
      {"empty", Write("empty.xsb", ""), "empty"},
      {"binary", Write("binary.xsb", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + "#####\n#@$.#\n#####\n"),
       "binary"},
      {"100 MB", huge, "too large"},
      {"prose", Write("prose.txt", "Dear reader,\nthis holds no level.\n"), "No level was found"},
      {"only misfits", Write("misfits.xsb", "#####\n#@$.#\n#@  #\n#####\n"), "No level of it fits"},
      {"a million blank lines", Write("blank.xsb", std::string(1'000'000, '\n') + "#####\n#@$.#\n#####\n"),
       "collections of up to 1000000 lines"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    const assist::CollectionOpen open = assist::OpenCollectionFile(b.path, {});
    EXPECT_FALSE(open.ok());
    EXPECT_NE(open.message.find(b.says), std::string::npos) << open.message;
    EXPECT_TRUE(open.collection.levels.empty());
  }
  // The refusal names each skipped level with its line and reason.
  EXPECT_NE(assist::OpenCollectionFile((dir_ / "misfits.xsb").string(), {}).message.find("Line 1: has 2 workers"), std::string::npos)
      << "the message lists the skipped levels";
}

TEST_F(CollectionFiles, OpensAFileAndNamesItByItsStem) {
  const assist::CollectionOpen open = assist::OpenCollectionFile(Write("Small Set.sok", "#####\n#@$.#\n#####\n"), {});
  ASSERT_TRUE(open.ok()) << open.message;
  // The title is the file name without its extension.
  EXPECT_EQ(open.collection.title, "Small Set");
  EXPECT_EQ(open.collection.levels.size(), 1u);
}

TEST(CollectionPracticeBoards, EveryOneOfThe316PublicBoardsOpensToPlay) {
  const std::string path = testing::PracticeBoardsPath();
  if (path.empty()) GTEST_SKIP() << "practice_boards.xsb is not beside the repository";
  const assist::CollectionOpen open = assist::OpenCollectionFile(path, {});
  ASSERT_TRUE(open.ok()) << open.message;
  EXPECT_EQ(open.collection.levels.size(), 316u);
  EXPECT_TRUE(open.collection.skipped.empty()) << SkippedText(open.collection);
  // The first level's title comes from the text around its board in the file.
  EXPECT_EQ(open.collection.levels[0].title, "696: Level 10 (Dries de Clercq), 3 boxes");
}

}  // namespace
}  // namespace qs
