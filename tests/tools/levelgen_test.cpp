// The improving room search: its changes keep a room closed in and playable over many
// seeds, a short run from a fixed seed gives the same candidates every time, and each
// candidate's figures are those of its board.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "solver/level_check.h"
#include "solver/set_targets.h"
#include "solver/solver.h"
#include "tools/levelgen/room_picker.h"
#include "tools/levelgen/room_plan.h"
#include "tools/levelgen/room_search.h"

namespace qs::levelgen {
namespace {

// The room as a level: a box on every place and the worker on the first free floor cell.
BoardMatrix LevelOf(const RoomPlan& room) {
  BoardMatrix board = RoomBoard(room);
  bool worker = false;
  for (int cell = 0; cell < solver::kCells; ++cell) {
    int32_t& code = board(solver::RowOf(cell), solver::ColOf(cell));
    if (room.places.Has(cell)) code = ccBoxOnPlace;
    if (!worker && room.floor[cell] && !room.places.Has(cell)) {
      code = ccWorker;
      worker = true;
    }
  }
  return board;
}

TEST(RoomPlan, ChangesKeepTheRoomClosedInAndSoundOverManySeeds) {
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    SeededRandom random(seed);
    const int low = random.Between(1, 6), high = random.Between(low, kMostPlaces);
    RoomPlan room = RandomRoom(random, random.Between(12, 40), low);
    ASSERT_TRUE(RoomSound(room)) << "seed " << seed;
    for (int step = 0; step < 60; ++step) {
      room = MutateRoom(room, random, low, high);
      ASSERT_TRUE(RoomSound(room)) << "seed " << seed << " step " << step;
      const int places = room.places.Count();
      ASSERT_GE(places, low);
      ASSERT_LE(places, high);
      const std::vector<std::string> problems = solver::LevelShapeProblems(LevelOf(room));
      ASSERT_TRUE(problems.empty()) << "seed " << seed << " step " << step << ": " << problems.front();
      ASSERT_EQ(RoomFromBoard(LevelOf(room)), room) << "the board gives back the room";
    }
  }
}

TEST(RoomPlan, UnsoundRoomsAreTold) {
  RoomPlan room;
  for (int col = 3; col <= 6; ++col) room.floor[solver::CellOf(4, col)] = true;
  room.places.Add(solver::CellOf(4, 4));
  ASSERT_TRUE(RoomSound(room));
  struct Case {
    const char* what;
    void (*change)(RoomPlan&);
  } cases[] = {
      {"floor on the board's edge", [](RoomPlan& r) { r.floor[solver::CellOf(4, 1)] = r.floor[solver::CellOf(4, 2)] = true; }},
      {"floor in two pieces", [](RoomPlan& r) { r.floor[solver::CellOf(7, 7)] = true; }},
      {"a place off the floor", [](RoomPlan& r) { r.places.Add(solver::CellOf(6, 6)); }},
      {"no place", [](RoomPlan& r) { r.places = {}; }},
      {"no floor beside the places", [](RoomPlan& r) {
         for (int col = 3; col <= 6; ++col) r.places.Add(solver::CellOf(4, col));
       }},
  };
  for (const Case& c : cases) {
    RoomPlan broken = room;
    c.change(broken);
    EXPECT_FALSE(RoomSound(broken)) << c.what;
  }
}

std::string ShortRun(uint64_t seed, std::vector<RoomPlan> start = {}) {
  SearchConfig config;
  config.start = std::move(start);
  config.seed = seed;
  config.rooms = 40;
  config.population = 8;
  config.min_boxes = 2;
  config.max_boxes = 4;
  std::string text;
  RunRoomSearch(config, [&](const ScoredRoom& room) { text += CandidateLine(room); }, nullptr);
  return text;
}

TEST(RoomSearch, AShortRunFromAFixedSeedReproducesItsCandidates) {
  const std::string first = ShortRun(7);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(ShortRun(7), first);
  EXPECT_NE(ShortRun(8), first) << "another seed, other rooms";

  // A run started from rooms of the first one starts with those rooms, and repeats too.
  Candidate earlier;
  ASSERT_TRUE(ParseCandidate(first.substr(0, first.find('\n')), earlier));
  const std::string resumed = ShortRun(9, {RoomFromBoard(earlier.board)});
  EXPECT_EQ(resumed.substr(0, resumed.find('\n')), first.substr(0, first.find('\n')));
  EXPECT_EQ(ShortRun(9, {RoomFromBoard(earlier.board)}), resumed);

  // Each candidate's board is solved in the pushes the line gives.
  std::istringstream lines(first);
  int checked = 0;
  for (std::string line; std::getline(lines, line) && checked < 10; ++checked) {
    std::istringstream words(line);
    int boxes = 0, pushes = 0;
    std::string skip, digits;
    words >> boxes >> pushes;
    for (int i = 0; i < 9; ++i) words >> skip;
    words >> digits;
    ASSERT_EQ(digits.size(), 100u) << line;
    BoardMatrix board;
    for (int k = 1; k <= kCellCount; ++k) board.Cell(k) = digits[k - 1] - '0';
    EXPECT_TRUE(solver::LevelShapeProblems(board).empty()) << line;
    solver::SolveLimits limits;
    limits.fewest_moves = false;
    const solver::Solution solution = solver::Solve(board, limits);
    ASSERT_EQ(solution.outcome, solver::Outcome::kSolved) << line;
    EXPECT_EQ(solution.pushes, pushes) << line;
    EXPECT_GE(boxes, 2);
    EXPECT_LE(boxes, 4);
  }
}

// A pool of made-up candidates: every push count 1..130 for each box count 1..10, with
// slack growing with the pushes; each board its own (its number's bits, each written on
// eight cells, so two boards differ in eight cells at least).
std::vector<Candidate> MadeUpPool() {
  std::vector<Candidate> pool;
  for (int boxes = 1; boxes <= 10; ++boxes) {
    for (int pushes = 1; pushes <= 130; ++pushes) {
      Candidate c;
      c.boxes = boxes;
      c.pushes = pushes;
      c.slack = boxes == 1 ? 0 : pushes / 3;
      c.changes = boxes - 1;
      c.canonical = std::to_string(boxes) + "/" + std::to_string(pushes);
      const int id = boxes * 131 + pushes;
      for (int bit = 0; bit < 11; ++bit) {
        for (int k = 1; k <= 8; ++k) c.board.Cell(bit * 8 + k) = (id >> bit) & 1 ? ccWall : ccFloor;
      }
      pool.push_back(c);
    }
  }
  return pool;
}

TEST(RoomPicker, PicksASetMeetingTheTargetsOrSaysWhatIsMissing) {
  std::string why;
  const std::vector<Candidate> set = PickSet(MadeUpPool(), 1.0, why);
  ASSERT_EQ(set.size(), 100u) << why;
  std::vector<solver::LevelFigures> figures;
  for (const Candidate& c : set) {
    solver::LevelFigures f;
    f.solved = true;
    f.boxes = c.boxes;
    f.pushes = c.pushes;
    f.slack = c.slack;
    f.canonical = c.canonical;
    figures.push_back(f);
  }
  for (const solver::TargetFailure& failure : solver::CheckSetTargets(figures)) ADD_FAILURE() << failure.detail;

  // Near-copies of a picked board are left: with every board alike only one is taken.
  std::vector<Candidate> alike = MadeUpPool();
  for (Candidate& c : alike) c.board = BoardMatrix{};
  EXPECT_TRUE(PickSet(alike, 1.0, why).empty());

  // Without long levels of many boxes there is no level 100, and the pick says so.
  std::vector<Candidate> short_pool;
  for (const Candidate& c : MadeUpPool()) {
    if (c.pushes < 90) short_pool.push_back(c);
  }
  EXPECT_TRUE(PickSet(short_pool, 1.0, why).empty());
  EXPECT_NE(why.find("level 100"), std::string::npos) << why;
}

}  // namespace
}  // namespace qs::levelgen
