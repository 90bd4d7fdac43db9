// The shipped level files: data/origin.dat passes the level checks, its stored
// solutions replay to a win, it meets the targets the level audit checks and no level
// repeats another up to rotation or mirroring; data/editor.dat is an empty walled room.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "game/level_file.h"
#include "solver/level_check.h"
#include "solver/level_figures.h"
#include "solver/level_set.h"
#include "solver/set_targets.h"
#include "solver/solver.h"
#include "solver_test_support.h"

namespace qs {
namespace {

// `QS_DATA_DIR` is a macro the build supplies; the set is expected to hold `kLevelCount` levels.
const std::string kLevelSet = std::string(QS_DATA_DIR) + "/origin.dat";
constexpr int kLevelCount = 100;

struct StoredSolution {
  int pushes = 0;
  int moves = 0;
  std::string lurd;
};

// tools/levelgen/solutions.txt: "level pushes moves lurd" per line, '#' comments.
std::vector<StoredSolution> ReadSolutions() {
  std::ifstream in(std::string(QS_SOURCE_DIR) + "/tools/levelgen/solutions.txt");
  std::vector<StoredSolution> solutions;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int level = 0;
    StoredSolution s;
    fields >> level >> s.pushes >> s.moves >> s.lurd;
    solutions.push_back(s);
  }
  return solutions;
}

// The levels and solutions are loaded once per suite into heap objects shared by every test, and
// freed in `TearDownTestSuite`.
class ShippedLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels_ = new std::vector<BoardMatrix>;
    const solver::LevelSetError error = solver::ReadLevelSet(kLevelSet, *levels_);
    ASSERT_TRUE(error.ok()) << error.message;
    solutions_ = new std::vector<StoredSolution>(ReadSolutions());
  }
  static void TearDownTestSuite() {
    delete levels_;
    delete solutions_;
  }
  static std::vector<BoardMatrix>* levels_;
  static std::vector<StoredSolution>* solutions_;
};
std::vector<BoardMatrix>* ShippedLevels::levels_ = nullptr;
std::vector<StoredSolution>* ShippedLevels::solutions_ = nullptr;

TEST_F(ShippedLevels, FileHoldsOneHundredLinesEndingInCrLf) {
  std::ifstream in(kLevelSet, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(levels_->size(), static_cast<size_t>(kLevelCount));
  // Each level is `kCellCount` cell bytes followed by CR LF, with nothing else in the file.
  EXPECT_EQ(bytes.size(), static_cast<size_t>(kLevelCount * (kCellCount + 2)));
  // `i` starts at the first level's line end and steps one record at a time. At `i == kCellCount`
  // the message names level 0 + 1 = 1.
  for (size_t i = kCellCount; i < bytes.size(); i += kCellCount + 2) {
    ASSERT_EQ(bytes.substr(i, 2), "\r\n") << "after level " << i / (kCellCount + 2) + 1;
  }
}

TEST_F(ShippedLevels, EveryLevelPassesTheChecks) {
  solver::SolveLimits limits;
  // Only pushes are compared here, so the check need not search for fewest moves.
  limits.fewest_moves = false;
  for (size_t i = 0; i < levels_->size(); ++i) {
    const solver::LevelReport report = solver::CheckLevel((*levels_)[i], limits);
    EXPECT_TRUE(report.ok()) << "level " << i + 1 << ": " << report.problems.front();
    // This keeps indexing `solutions_` in range when the solutions file has fewer lines than the
    // set.
    ASSERT_LT(i, solutions_->size());
    EXPECT_EQ(report.solution.pushes, (*solutions_)[i].pushes) << "level " << i + 1;
  }
}

TEST_F(ShippedLevels, StoredSolutionsReplayToAWin) {
  ASSERT_EQ(solutions_->size(), static_cast<size_t>(kLevelCount));
  for (size_t i = 0; i < levels_->size(); ++i) {
    const StoredSolution& s = (*solutions_)[i];
    const testing::Replay replay = testing::ReplayLurd((*levels_)[i], s.lurd);
    EXPECT_TRUE(replay.legal && replay.solved) << "level " << i + 1;
    EXPECT_EQ(replay.pushes, s.pushes) << "level " << i + 1;
    EXPECT_EQ(replay.moves, s.moves) << "level " << i + 1;
  }
}

TEST_F(ShippedLevels, ResolvingAFewGivesTheStoredOptimum) {
  // A full solve is costly, so only these five levels are solved again, and here both pushes and
  // moves must match.
  for (int level : {1, 2, 37, 64, 100}) {
    const solver::Solution solution = solver::Solve((*levels_)[level - 1]);
    ASSERT_EQ(solution.outcome, solver::Outcome::kSolved) << "level " << level;
    EXPECT_EQ(solution.pushes, (*solutions_)[level - 1].pushes) << "level " << level;
    EXPECT_EQ(solution.moves, (*solutions_)[level - 1].moves) << "level " << level;
  }
}

int BoxCount(const BoardMatrix& board) {
  int boxes = 0;
  // Cells are numbered 1 to `kCellCount`.
  for (int k = 1; k <= kCellCount; ++k) boxes += IsBoxCell(board.Cell(k));
  return boxes;
}

// The set is held to the targets `quarrystep-levels audit` checks, measured on the
// stored solutions (their pushes are the solver's fewest, checked above).
TEST_F(ShippedLevels, TheSetMeetsEveryTargetOfTheAudit) {
  ASSERT_EQ(solutions_->size(), static_cast<size_t>(kLevelCount));
  std::vector<solver::LevelFigures> figures;
  for (size_t i = 0; i < levels_->size(); ++i) {
    solver::Solution stored;
    // The stored line is wrapped as a solved `Solution` so `MeasureSolution` can measure it
    // without solving again.
    stored.outcome = solver::Outcome::kSolved;
    stored.pushes = (*solutions_)[i].pushes;
    stored.moves = (*solutions_)[i].moves;
    stored.lurd = (*solutions_)[i].lurd;
    figures.push_back(solver::MeasureSolution((*levels_)[i], stored));
  }
  // Each failed target is reported separately and the test goes on to the checks below.
  for (const solver::TargetFailure& failure : solver::CheckSetTargets(figures)) {
    ADD_FAILURE() << failure.rule << ": " << failure.detail;
  }
  // The ends of the ramp, spelled out: a one-box lesson of a few pushes that uses the
  // whole room, and a last level of many boxes and a hundred pushes or more.
  EXPECT_EQ(BoxCount(levels_->front()), 1);
  EXPECT_GE(solutions_->front().pushes, 3);
  EXPECT_LE(solutions_->front().pushes, 6);
  EXPECT_EQ(figures.front().untouched_floor, 0);
  EXPECT_GE(BoxCount(levels_->back()), 8);
  EXPECT_GE(solutions_->back().pushes, 100);
  // Each block of ten needs more pushes on average than the one before.
  int previous = 0;
  // There are ten blocks of ten. `previous` starts at 0, so the first block only needs a positive
  // sum.
  for (int group = 0; group < kLevelCount / 10; ++group) {
    int sum = 0;
    for (int i = group * 10; i < group * 10 + 10; ++i) sum += (*solutions_)[i].pushes;
    EXPECT_GT(sum, previous) << "levels " << group * 10 + 1 << ".." << group * 10 + 10;
    previous = sum;
  }
}

// The board's text up to the 8 rotations and mirrors and any shift.
std::string ShapeKey(const BoardMatrix& board) {
  std::string best;
  for (int t = 0; t < 8; ++t) {
    BoardMatrix turned;
    for (int r = 1; r <= kBoardSize; ++r) {
      for (int c = 1; c <= kBoardSize; ++c) {
        int rr = (t & 1) ? c : r, cc = (t & 1) ? r : c;
        if (t & 2) rr = kBoardSize + 1 - rr;
        if (t & 4) cc = kBoardSize + 1 - cc;
        turned(rr, cc) = board(r, c);
      }
    }
    // The top-left-most cell that differs from `ccFloor` becomes the origin, which removes any
    // shift.
    int top = kBoardSize, left = kBoardSize;
    for (int r = 1; r <= kBoardSize; ++r) {
      for (int c = 1; c <= kBoardSize; ++c) {
        if (turned(r, c) != ccFloor) { top = std::min(top, r); left = std::min(left, c); }
      }
    }
    std::string text;
    for (int r = top; r <= kBoardSize; ++r) {
      std::string row;
      for (int c = left; c <= kBoardSize; ++c) row.push_back(static_cast<char>('0' + turned(r, c)));
      // Trailing '0' characters are dropped from each row, and trailing '/' from the whole text.
      // Boards that differ only in empty space after their content give the same key.
      text += row.substr(0, row.find_last_not_of('0') + 1) + '/';
    }
    text.erase(text.find_last_not_of('/') + 1);
    // The smallest text over the eight turns is the key, so turned or mirrored copies of a level
    // get the same key.
    if (best.empty() || text < best) best = text;
  }
  return best;
}

TEST_F(ShippedLevels, NoTwoLevelsAlikeUpToRotationAndMirroring) {
  std::set<std::string> seen;
  for (size_t i = 0; i < levels_->size(); ++i) {
    // `insert(...).second` is false when the key was already in the set.
    EXPECT_TRUE(seen.insert(ShapeKey((*levels_)[i])).second) << "level " << i + 1 << " repeats another";
  }
}

TEST(EditorBaseBoard, IsAnEmptyWalledRoomWithTheWorkerInside) {
  BoardMatrix board;
  ASSERT_TRUE(LoadMatrix(std::string(QS_DATA_DIR) + "/editor.dat", 1, board));
  int workers = 0;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      // The outer ring of cells must be wall. Inside it, every cell must be floor except the one
      // worker.
      const bool border = r == 1 || r == kBoardSize || c == 1 || c == kBoardSize;
      if (border) {
        EXPECT_EQ(board(r, c), ccWall) << r << "," << c;
      } else if (board(r, c) == ccWorker) {
        ++workers;
      } else {
        EXPECT_EQ(board(r, c), ccFloor) << r << "," << c;
      }
    }
  }
  EXPECT_EQ(workers, 1);
  std::ifstream in(std::string(QS_DATA_DIR) + "/editor.dat", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // After the cells the file holds only CR LF, so it contains a single level.
  EXPECT_EQ(bytes.substr(kCellCount), "\r\n");
}

}  // namespace
}  // namespace qs
