// The progress file: what a win records, the file's round trip, and what happens to a
// file this game can't read (damaged, or from a newer version): it is set aside, the
// player is told, and nothing of it is lost.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "game/numbered_progress_boards.h"
#include "game/progress_store.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

// A made-up board key for the level `n`, as BoardKey writes keys.
std::string MadeKey(int n) {
  char text[17];
  std::snprintf(text, sizeof text, "%016x", n);
  return text;
}

// The key a format 1 record of level `level` (1..100) is read under.
std::string OldNumberKey(int level) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(kNumberedProgressBoards[level - 1]));
  return text;
}

// The keys of levels 1..count, as Key makes them.
std::vector<std::string> MadeKeys(int count) {
  std::vector<std::string> keys;
  for (int level = 1; level <= count; ++level) keys.push_back(MadeKey(level));
  return keys;
}

class ProgressStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("qs_progress_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "origin.progress").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
  std::string path;
};

TEST_F(ProgressStoreTest, AWinKeepsTheBestMovesAndPushesEachAndTheDateOfTheLastBest) {
  Progress p;
  EXPECT_EQ(p.FirstUnsolved(MadeKeys(100)), 1);
  struct Win {
    int moves, pushes;
    const char* date;
    bool changed;
    int best_moves, best_pushes;
    const char* best_date;
  } wins[] = {
      {40, 12, "2026-12-01", true, 40, 12, "2026-12-01"},   // first solve
      {45, 13, "2026-12-02", false, 40, 12, "2026-12-01"},  // worse in both: nothing changes
      {38, 14, "2026-12-03", true, 38, 12, "2026-12-03"},   // fewer moves, more pushes
      {50, 10, "2026-12-04", true, 38, 10, "2026-12-04"},   // fewer pushes, more moves
      {38, 10, "2026-12-05", false, 38, 10, "2026-12-04"},  // equal is no better
  };
  for (const Win& w : wins) {
    EXPECT_EQ(RecordWin(p, MadeKey(7), 7, w.moves, w.pushes, w.date), w.changed) << w.date;
    EXPECT_EQ(p.Find(MadeKey(7))->best_moves, w.best_moves) << w.date;
    EXPECT_EQ(p.Find(MadeKey(7))->best_pushes, w.best_pushes) << w.date;
    EXPECT_EQ(p.Find(MadeKey(7))->date, w.best_date);
  }
  EXPECT_TRUE(p.Solved(MadeKey(7)));
  EXPECT_FALSE(p.Solved(MadeKey(6)));
  for (int level = 1; level <= 3; ++level) RecordWin(p, MadeKey(level), level, 10, 3, "2026-12-06");
  EXPECT_EQ(p.FirstUnsolved(MadeKeys(100)), 4);
  std::vector<std::string> unreadable = MadeKeys(100);
  unreadable[1].clear();
  EXPECT_EQ(p.FirstUnsolved(unreadable), 2) << "a level that cannot be read is not solved";
  for (int level = 1; level <= 100; ++level) RecordWin(p, MadeKey(level), level, 10, 3, "2026-12-06");
  EXPECT_EQ(p.FirstUnsolved(MadeKeys(100)), 0) << "all solved";
}

TEST_F(ProgressStoreTest, SavedProgressReadsBackAndAMissingFileIsNoProgress) {
  ProgressLoad none = LoadProgress(path, "x");
  EXPECT_TRUE(none.progress.boards.empty());
  EXPECT_EQ(none.message, "");
  EXPECT_TRUE(none.may_write);

  Progress p;
  RecordWin(p, MadeKey(1), 1, 3, 3, "2026-12-16");
  RecordWin(p, MadeKey(42), 42, 310, 61, "2026-11-30");
  // The folder under $XDG_DATA_HOME is made when it is missing.
  const std::string nested = (dir / "quarrystep" / "origin.progress").string();
  ASSERT_TRUE(SaveProgress(nested, p).ok());
  EXPECT_EQ(Read(nested).substr(0, 22), "quarrystep-progress 2\n") << "the version line comes first";
  ProgressLoad back = LoadProgress(nested, "x");
  EXPECT_EQ(back.message, "");
  EXPECT_EQ(back.progress, p);
  EXPECT_FALSE(fs::exists(nested + ".tmp")) << "no temporary file is left";
  EXPECT_EQ(ProgressFilePath("/home/p/.local/share/quarrystep", "origin.dat"),
            "/home/p/.local/share/quarrystep/origin.progress");
}

TEST_F(ProgressStoreTest, AFileThisGameCannotReadIsSetAsideWithAMessage) {
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "it is empty"},
      {"hello\n1 3 3 2026-12-16\n", "first line"},
      {"quarrystep-progress 0\n", "first line"},
      {"quarrystep-progress 1\n1 3 3 2026-12-16\n2 three 3 2026-12-16\n", "line 3"},
      {"quarrystep-progress 1\n1 3 3 16.12.2026\n", "line 2"},
      {"quarrystep-progress 1\n1 3 5 2026-12-16\n", "line 2"},  // more pushes than moves
      {"quarrystep-progress 1\n1 3 3 2026-12-16\n1 4 3 2026-12-17\n", "line 3"},  // level twice
      {"quarrystep-progress 1\n0 3 3 2026-12-16\n", "line 2"},
      {"quarrystep-progress 4\n1 3 3 2026-12-16 gold\n", "newer version of the game (format 4)"},
      {"quarrystep-progress 2\n1 3 3 2026-12-16\n", "line 2"},  // a record by number in format 2
      {"quarrystep-progress 2\n00000000000000aZ 1 3 3 2026-12-16\n", "line 2"},
      {"quarrystep-progress 2\n00000000000000ab 0 3 3 2026-12-16\n", "line 2"},
      {"quarrystep-progress 2\nlevel-07 7 3 3 2026-12-16\n", "line 2"},
      {"quarrystep-progress 2\n00000000000000ab 1 3 3 2026-12-16\n00000000000000ab 2 4 3 2026-12-17\n",
       "line 3"},  // a board twice
      {"quarrystep-progress 1\n1 3 3 2026-12-16 gold\n", "line 2"},  // a word too many
      {"quarrystep-progress 1 1\n", "first line"},
  };
  int n = 0;
  for (const Case& c : cases) {
    Write(c.text);
    const std::string stamp = "20261216-19300" + std::to_string(n++);
    ProgressLoad load = LoadProgress(path, stamp);
    EXPECT_TRUE(load.progress.boards.empty()) << c.text;
    EXPECT_NE(load.message.find(c.reason), std::string::npos) << load.message;
    EXPECT_NE(load.message.find("origin.progress.unreadable-" + stamp), std::string::npos) << load.message;
    EXPECT_FALSE(fs::exists(path)) << "the file is moved aside, so a save can't overwrite it";
    EXPECT_EQ(Read(load.set_aside), c.text) << "kept byte for byte";
    EXPECT_TRUE(load.may_write);
  }
  // Comments, blank lines and CR LF line ends are fine.
  Write("quarrystep-progress 1\r\n# note\r\n\r\n5 20 4 2026-01-02\r\n");
  ProgressLoad ok = LoadProgress(path, "y");
  EXPECT_EQ(ok.message, "");
  ASSERT_TRUE(ok.progress.Solved(OldNumberKey(5)));
  EXPECT_EQ(ok.progress.Find(OldNumberKey(5))->best_pushes, 4);
  // Levels in any order, with blanks of any kind between the words.
  Write("quarrystep-progress\t1\n9 20 4 2026-01-02\n 2\t7  7 2026-01-03 \n");
  ProgressLoad unordered = LoadProgress(path, "x");
  EXPECT_EQ(unordered.message, "");
  EXPECT_EQ(unordered.progress.boards.size(), 2u);
  EXPECT_EQ(unordered.progress.Find(OldNumberKey(2))->best_moves, 7);
}

TEST_F(ProgressStoreTest, AFolderOrAHugeFileIsSetAsideWithItsRealReasonBeforeAnythingIsRead) {
  // A folder by the file's name, with something in it.
  fs::create_directories(path + "/inside");
  errno = EAGAIN;  // a reason left over from elsewhere must not be the one given
  ProgressLoad folder = LoadProgress(path, "f");
  EXPECT_NE(folder.message.find("folder"), std::string::npos) << folder.message;
  EXPECT_EQ(folder.message.find("Resource temporarily unavailable"), std::string::npos) << folder.message;
  EXPECT_TRUE(fs::is_directory(path + ".unreadable-f/inside")) << "the folder is kept, set aside";
  EXPECT_FALSE(fs::exists(path));

  // A good beginning, then far more than any progress file holds (sparse: no disk used).
  Write("quarrystep-progress 1\n1 3 3 2026-12-16\n");
  fs::resize_file(path, 300ull * 1024 * 1024);
  ProgressLoad huge = LoadProgress(path, "h");
  EXPECT_TRUE(huge.progress.boards.empty());
  EXPECT_NE(huge.message.find("too large: 300.0 MB, where at most 16.0 MB is read"), std::string::npos)
      << huge.message;
  EXPECT_EQ(fs::file_size(path + ".unreadable-h"), 300ull * 1024 * 1024) << "kept whole";

  // Just under the limit still reads.
  std::string big = "quarrystep-progress 1\n";
  for (int level = 1; big.size() < kMaxProgressFileBytes - 64; ++level) {
    big += std::to_string(level) + " 9 3 2026-12-16\n";
  }
  Write(big);
  ProgressLoad most = LoadProgress(path, "m");
  EXPECT_EQ(most.message, "");
  EXPECT_GT(most.progress.boards.size(), 100000u);
}

TEST_F(ProgressStoreTest, TwoCopiesOfTheGameSavingInTurnsKeepEachOthersRecords) {
  // Both copies read the file at start, before either has solved anything.
  Progress a = LoadProgress(path, "x").progress;
  Progress b = LoadProgress(path, "x").progress;
  RecordWin(b, MadeKey(4), 4, 20, 5, "2026-12-10");
  ASSERT_TRUE(SaveProgress(path, b).ok());
  RecordWin(b, MadeKey(5), 5, 30, 7, "2026-12-11");
  RecordWin(b, MadeKey(6), 6, 50, 9, "2026-12-11");
  ASSERT_TRUE(SaveProgress(path, b).ok());
  RecordWin(a, MadeKey(6), 6, 44, 12, "2026-12-12");  // fewer moves, more pushes than B's
  ASSERT_TRUE(SaveProgress(path, a).ok());

  const Progress saved = LoadProgress(path, "x").progress;
  ASSERT_EQ(saved.boards.size(), 3u) << Read(path);
  EXPECT_EQ(saved.Find(MadeKey(4))->best_moves, 20);
  EXPECT_EQ(saved.Find(MadeKey(5))->best_pushes, 7);
  const LevelRecord& six = *saved.Find(MadeKey(6));
  EXPECT_EQ(six.best_moves, 44) << "each best is kept";
  EXPECT_EQ(six.best_pushes, 9);
  EXPECT_EQ(six.date, "2026-12-12");
  EXPECT_EQ(a, saved) << "the copy that saved shows the other's records too";
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // A file on disk that cannot be read now is not written over.
  Write("damaged\n");
  const FileResult refused = SaveProgress(path, a);
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.message.find("first line"), std::string::npos) << refused.message;
  EXPECT_EQ(Read(path), "damaged\n");
}

TEST_F(ProgressStoreTest, TwoProcessesSavingAtOnceLoseNoRecord) {
  constexpr int kWinsEach = 100;
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = ::fork();
    ASSERT_GE(children[copy], 0);
    if (children[copy] == 0) {
      Progress mine = LoadProgress(path, "x").progress;
      bool ok = true;
      for (int i = 0; i < kWinsEach; ++i) {
        const int level = 1 + copy * kWinsEach + i;
        RecordWin(mine, MadeKey(level), level, 10, 3, "2026-12-17");
        ok = SaveProgress(path, mine).ok() && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const ProgressLoad saved = LoadProgress(path, "x");
  EXPECT_EQ(saved.message, "");
  EXPECT_EQ(saved.progress.boards.size(), 2u * kWinsEach);
}

TEST_F(ProgressStoreTest, AnUnreadableFileThatCannotBeMovedIsNeverWrittenOver) {
  Write("not progress\n");
  // The name it would be moved to is taken by a folder with something in it.
  fs::create_directories(path + ".unreadable-z/inside");
  ProgressLoad load = LoadProgress(path, "z");
  EXPECT_FALSE(load.may_write);
  EXPECT_NE(load.message.find("could not be set aside"), std::string::npos) << load.message;
  EXPECT_EQ(Read(path), "not progress\n");
}

TEST_F(ProgressStoreTest, EachBestKeepsTheSolutionThatMadeIt) {
  struct Win {
    int moves, pushes;
    const char* lurd;
    bool changed;
    int best_moves;
    const char* moves_lurd;
    const char* pushes_lurd;
  } wins[] = {
      {10, 4, "rRRddlluRR", true, 10, "rRRddlluRR", "rRRddlluRR"},      // first solve
      {12, 3, "ddrrruuuuLLL", true, 10, "rRRddlluRR", "ddrrruuuuLLL"},  // fewer pushes only
      {11, 5, "ddrrruuuuLLL", false, 10, "rRRddlluRR", "ddrrruuuuLLL"},  // no best, and its moves don't fit it
      {10, 3, "", false, 10, "rRRddlluRR", "ddrrruuuuLLL"},             // equal, no solution
      {8, 5, "", true, 8, "", "ddrrruuuuLLL"},                          // fewer moves, not known how
      {8, 5, "RRRRRuuu", true, 8, "RRRRRuuu", "ddrrruuuuLLL"},          // equal, and now known
  };
  Progress p;
  for (const Win& w : wins) {
    SCOPED_TRACE(std::to_string(w.moves) + " " + w.lurd);
    EXPECT_EQ(RecordWin(p, MadeKey(2), 2, w.moves, w.pushes, "2026-12-01", w.lurd), w.changed);
    const LevelRecord& r = *p.Find(MadeKey(2));
    EXPECT_EQ(r.best_moves, w.best_moves);
    EXPECT_EQ(r.moves_lurd, w.moves_lurd);
    EXPECT_EQ(r.pushes_lurd, w.pushes_lurd);
  }
  // Merged with another copy's records: each best comes with its own solution.
  Progress other;
  RecordWin(other, MadeKey(2), 2, 7, 6, "2026-12-02", "uRRRRRR");
  EXPECT_TRUE(MergeProgress(p, other));
  EXPECT_EQ(p.Find(MadeKey(2))->moves_lurd, "uRRRRRR");
  EXPECT_EQ(p.Find(MadeKey(2))->pushes_lurd, "ddrrruuuuLLL");
}

TEST_F(ProgressStoreTest, SolutionsRoundTripAndAnOlderFileReadsAndKeepsItsFormatUntilASolutionIsKept) {
  Progress p;
  RecordWin(p, MadeKey(1), 1, 4, 2, "2026-12-01", "duRR");
  RecordWin(p, MadeKey(2), 2, 10, 4, "2026-12-02", "rRRddlluRR");
  RecordWin(p, MadeKey(2), 2, 12, 3, "2026-12-03", "ddrrruuuuLLL");
  RecordWin(p, MadeKey(3), 3, 5, 1, "2026-12-04");
  ASSERT_TRUE(SaveProgress(path, p));
  const std::string text = Read(path);
  EXPECT_EQ(text.substr(0, 22), "quarrystep-progress 3\n");
  EXPECT_NE(text.find("\n" + MadeKey(1) + " 1 4 2 2026-12-01 duRR =\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n" + MadeKey(2) + " 2 10 3 2026-12-03 rRRddlluRR ddrrruuuuLLL\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n" + MadeKey(3) + " 3 5 1 2026-12-04 - -\n"), std::string::npos) << text;
  const ProgressLoad back = LoadProgress(path, "x");
  EXPECT_EQ(back.message, "");
  EXPECT_EQ(back.progress, p);

  // A file of format 2 reads, and is written as it was while no solution is known.
  const std::string old = "quarrystep-progress 2\n# board level best-moves best-pushes date\n" + MadeKey(5) +
                          " 5 9 3 2026-11-30\n";
  Write(old);
  ProgressLoad load = LoadProgress(path, "x");
  ASSERT_EQ(load.message, "");
  EXPECT_EQ(*load.progress.Find(MadeKey(5)), (LevelRecord{5, 9, 3, "2026-11-30", "", ""}));
  ASSERT_TRUE(SaveProgress(path, load.progress));
  EXPECT_EQ(Read(path), old);
  // The same score again gives the record its solution; every old field stays.
  EXPECT_TRUE(RecordWin(load.progress, MadeKey(5), 5, 9, 3, "2026-12-05", "rrrrrrRRR"));
  ASSERT_TRUE(SaveProgress(path, load.progress));
  EXPECT_EQ(Read(path), "quarrystep-progress 3\n"
                        "# board level best-moves best-pushes date moves-solution pushes-solution\n" +
                            MadeKey(5) + " 5 9 3 2026-11-30 rrrrrrRRR =\n");
}

TEST_F(ProgressStoreTest, ASolutionThatDoesNotFitItsRecordIsLeftOutAndTheRecordKept) {
  struct Case {
    const char* solutions;  // after "KEY 1 4 2 2026-12-01"
    const char* moves_lurd;
    const char* pushes_lurd;
  } cases[] = {
      {"duRR =", "duRR", "duRR"},
      {"duRR", "duRR", ""},
      {"- duRR", "", "duRR"},
      {"duRRR =", "", ""},       // five moves for a best of four
      {"duRr =", "duRr", ""},    // one push for a best of two
      {"du2R rrRR", "", "rrRR"},  // not LURD
      {"- =", "", ""},
      {"dxRR @@", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solutions);
    Progress p;
    EXPECT_EQ(ParseProgress("quarrystep-progress 3\n" + MadeKey(1) + " 1 4 2 2026-12-01 " + c.solutions + "\n", p),
              "");
    ASSERT_NE(p.Find(MadeKey(1)), nullptr);
    EXPECT_EQ(*p.Find(MadeKey(1)), (LevelRecord{1, 4, 2, "2026-12-01", c.moves_lurd, c.pushes_lurd}));
  }
  // A line longer than a record, and solutions in a file of format 2, are not records.
  Progress p;
  EXPECT_EQ(ParseProgress("quarrystep-progress 3\n" + MadeKey(1) + " 1 4 2 2026-12-01 duRR = x\n", p).substr(0, 6),
            "line 2");
  EXPECT_EQ(ParseProgress("quarrystep-progress 2\n" + MadeKey(1) + " 1 4 2 2026-12-01 duRR =\n", p).substr(0, 6),
            "line 2");
}

}  // namespace
}  // namespace qs
