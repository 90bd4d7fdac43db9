// The play helpers' costs: the lost-box check the game runs after each push (over the
// positions of every shipped level's stored solution, and every other push open in
// them), the dead-square tables it builds once per level, and a hint (H to the answer
// shown) from the start of shipped levels 90 to 100.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assist/dead_boxes.h"
#include "assist/hint_advisor.h"
#include "solver/level_set.h"
#include "solver/push_distances.h"
#include "solver/puzzle.h"

namespace {

using qs::BoardMatrix;

std::vector<BoardMatrix> ShippedLevels() {
  std::vector<BoardMatrix> levels;
  qs::solver::ReadLevelSet(std::string(QS_DATA_DIR) + "/origin.dat", levels);
  return levels;
}

// A played position: the board without its worker and the boxes numbered in reading
// order, as a freshly built level numbers them.
qs::GameState PlayedPosition(const qs::solver::Puzzle& puzzle) {
  qs::GameState state;
  state.GameMode = qs::gmPlay;
  state.BoardBuilt = true;
  state.Matrix = puzzle.ToBoard();
  for (int k = 1; k <= qs::kCellCount; ++k) {
    int32_t& code = state.Matrix.Cell(k);
    if (code == qs::ccWorker) code = qs::ccFloor;
    if (code == qs::ccWorkerOnPlace) code = qs::ccPlace;
  }
  puzzle.boxes.ForEach([&](int cell) {
    ++state.BoxCount;
    state.Boxes[state.BoxCount] = {qs::solver::RowOf(cell), qs::solver::ColOf(cell)};
  });
  return state;
}

// Every position after a push along each level's stored solution, and after each other
// push open at those positions (many of them lose a box).
std::vector<qs::GameState> PositionsAfterPushes() {
  std::vector<qs::GameState> positions;
  const std::vector<BoardMatrix> levels = ShippedLevels();
  std::ifstream file(std::string(QS_SOURCE_DIR) + "/tools/levelgen/solutions.txt");
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int level = 0, pushes = 0, moves = 0;
    std::string lurd;
    fields >> level >> pushes >> moves >> lurd;
    if (level < 1 || level > static_cast<int>(levels.size())) continue;
    qs::solver::Puzzle puzzle;
    if (!qs::solver::Puzzle::FromBoard(levels[level - 1], puzzle, nullptr)) continue;
    for (char letter : lurd) {
      int dir = 0;
      while (dir < qs::solver::kDirections && qs::solver::kWalkLetters[dir] != (letter | 0x20)) ++dir;
      if (dir == qs::solver::kDirections) break;
      const int next = qs::solver::Step(puzzle.worker, dir);
      if (letter != (letter | 0x20)) {
        // Before the stored push: each push the worker could make from here instead.
        for (int other = 0; other < qs::solver::kDirections; ++other) {
          const int box = qs::solver::Step(puzzle.worker, other), to = qs::solver::Step(box, other);
          if (other == dir || !puzzle.boxes.Has(box) || !puzzle.Open(to) || puzzle.boxes.Has(to)) continue;
          qs::solver::Puzzle side = puzzle;
          side.boxes.Remove(box);
          side.boxes.Add(to);
          side.worker = box;
          positions.push_back(PlayedPosition(side));
        }
        puzzle.boxes.Remove(next);
        puzzle.boxes.Add(qs::solver::Step(next, dir));
        puzzle.worker = next;
        positions.push_back(PlayedPosition(puzzle));
      } else {
        puzzle.worker = next;
      }
    }
  }
  return positions;
}

// The check as the game runs it after a push, on one level's positions after another
// (the dead-square tables are rebuilt only when the level changes).
void DeadBoxCheckPerPush(benchmark::State& state) {
  const std::vector<qs::GameState> positions = PositionsAfterPushes();
  if (positions.empty()) {
    state.SkipWithError("no positions: data/origin.dat or tools/levelgen/solutions.txt missing");
    return;
  }
  qs::assist::DeadBoxCheck check;
  size_t i = 0, lost = 0;
  for (auto _ : state) {
    const std::vector<int> slots = check.DeadBoxSlots(positions[i]);
    lost += slots.empty() ? 0 : 1;
    benchmark::DoNotOptimize(slots.data());
    if (++i == positions.size()) i = 0;
  }
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["with_lost_box_%"] = 100.0 * static_cast<double>(lost) / static_cast<double>(state.iterations());
}
BENCHMARK(DeadBoxCheckPerPush)->Unit(benchmark::kNanosecond);

// The dead-square tables of a level, built once when it comes up.
void DeadSquareTablesPerLevel(benchmark::State& state) {
  std::vector<qs::solver::Puzzle> puzzles;
  for (const BoardMatrix& board : ShippedLevels()) {
    qs::solver::Puzzle puzzle;
    if (qs::solver::Puzzle::FromBoard(board, puzzle, nullptr)) puzzles.push_back(puzzle);
  }
  if (puzzles.empty()) {
    state.SkipWithError("no levels");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    qs::solver::PushDistances distances(puzzles[i]);
    benchmark::DoNotOptimize(distances.Nearest(0));
    if (++i == puzzles.size()) i = 0;
  }
}
BENCHMARK(DeadSquareTablesPerLevel)->Unit(benchmark::kMicrosecond);

class NoPicture : public qs::AssistView {
 public:
  void ShowHint(const std::vector<qs::HintPush>& pushes) override { shown = static_cast<int>(pushes.size()); }
  void ClearHint() override {}
  void SetDeadBoxes(const std::vector<int>&) override {}
  int shown = 0;
};

// H on the start of a shipped level until the arrow is shown: wall time, since the
// solver works on its own thread.
void HintOnShippedLevel(benchmark::State& state) {
  const std::vector<BoardMatrix> levels = ShippedLevels();
  const int level = static_cast<int>(state.range(0));
  if (level > static_cast<int>(levels.size())) {
    state.SkipWithError("level missing");
    return;
  }
  qs::solver::Puzzle puzzle;
  qs::solver::Puzzle::FromBoard(levels[level - 1], puzzle, nullptr);
  qs::GameState game = PlayedPosition(puzzle);
  game.WorkerRow = qs::solver::RowOf(puzzle.worker);
  game.WorkerCol = qs::solver::ColOf(puzzle.worker);
  NoPicture picture;
  int messages = 0;
  for (auto _ : state) {
    qs::assist::HintAdvisor advisor(picture, [&](const std::string&) { ++messages; });
    picture.shown = 0;
    advisor.Ask(game);
    advisor.Settle(game);
    if (picture.shown != 1) state.SkipWithError("no hint shown");
  }
  state.counters["messages"] = messages;
}
BENCHMARK(HintOnShippedLevel)->DenseRange(90, 100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
