// Scoring rooms with the backward search and the solver, and the population search.
#include "tools/levelgen/room_search.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "solver/push_distances.h"
#include "solver/reachability.h"
#include "solver/solver.h"
#include "tools/levelgen/reverse_search.h"

namespace qs::levelgen {
namespace {

using solver::CellSet;

// Maps one solution letter to a direction. `letter | 0x20` turns an upper-case ASCII letter into
// lower case, so a push ('U') and a walk ('u') give the same direction. Any letter other than u, d
// or l, 'r' included, gives right.
int DirectionOf(char letter) {
  switch (letter | 0x20) {
    case 'u': return solver::kUp;
    case 'd': return solver::kDown;
    case 'l': return solver::kLeft;
    default: return solver::kRight;
  }
}

// Pushes open from a position: onto a free cell that is not dead, from a cell the
// worker can walk to.
int OpenPushes(const solver::Puzzle& puzzle, const solver::PushDistances& distances, const CellSet& boxes,
               int worker) {
  // The cells the worker can reach from `worker` with the boxes in the way; a push is open only if
  // the worker can get behind the box.
  const solver::WalkMap walk = solver::Walk(puzzle, boxes, worker);
  int count = 0;
  boxes.ForEach([&](int box) {
    for (int dir = 0; dir < solver::kDirections; ++dir) {
      // For a push in `dir`, the worker stands on the side opposite `dir` and the box lands one
      // step along `dir`. Each box can add up to four open pushes.
      const int stand = solver::Step(box, solver::Opposite(dir));
      const int to = solver::Step(box, dir);
      if (walk.Reaches(stand) && puzzle.Open(to) && !boxes.Has(to) && !distances.Dead(to)) ++count;
    }
  });
  return count;
}

// The pushes of the solution made from the start while each was the only one open.
int ForcedPushes(const BoardMatrix& board, const std::string& lurd) {
  solver::Puzzle puzzle;
  // A board the solver cannot read counts as no forced pushes.
  if (!solver::Puzzle::FromBoard(board, puzzle, nullptr)) return 0;
  const solver::PushDistances distances(puzzle);
  CellSet boxes = puzzle.boxes;
  int worker = puzzle.worker, forced = 0;
  // Replays the solution. Lower-case letters only move the worker. Upper-case letters also move
  // the box from `next` to the cell beyond it. The count stops at the first push made while zero
  // or two or more pushes were open, so a solution whose first push had two choices scores 0 even
  // if every later push was forced.
  for (char letter : lurd) {
    const int dir = DirectionOf(letter);
    const int next = solver::Step(worker, dir);
    if (letter >= 'A' && letter <= 'Z') {
      // Counted on the position before this push is applied.
      if (OpenPushes(puzzle, distances, boxes, worker) != 1) break;
      ++forced;
      boxes.Remove(next);
      boxes.Add(solver::Step(next, dir));
    }
    worker = next;
  }
  return forced;
}

// Counts every 2 x 3 and every 3 x 2 window of all-floor cells, overlapping windows included. A
// bare 3 x 3 floor square gives 2 windows of each shape, so 4 blocks.
int OpenBlocks(const RoomPlan& room) {
  int blocks = 0;
  for (int top = 1; top <= kBoardSize; ++top) {
    for (int left = 1; left <= kBoardSize; ++left) {
      for (const auto& [height, width] : {std::pair{2, 3}, std::pair{3, 2}}) {
        // Skips windows that would run past the board edge.
        if (top + height - 1 > kBoardSize || left + width - 1 > kBoardSize) continue;
        bool open = true;
        for (int r = top; r < top + height && open; ++r) {
          for (int c = left; c < left + width && open; ++c) open = room.floor[solver::CellOf(r, c)];
        }
        blocks += open ? 1 : 0;
      }
    }
  }
  return blocks;
}

}  // namespace

// Weighted sum. For example, pushes 30, slack 10, changes 8, open blocks 2, untouched 3, idle 0
// and forced 1 give 60 + 15 + 4 - 6 - 3 - 0 - 4 = 66. One idle box costs as much as ten pushes.
double RoomScore(const ScoredRoom& s) {
  const solver::LevelFigures& f = s.figures;
  return 2.0 * f.pushes + 1.5 * f.slack + 0.5 * f.box_changes - 3.0 * s.open_blocks - 1.0 * f.untouched_floor -
         20.0 * f.idle_boxes - 4.0 * s.forced_pushes;
}

std::optional<ScoredRoom> ScoreRoom(const RoomPlan& room, const ScoreLimits& limits) {
  if (!RoomSound(room)) return std::nullopt;
  const solver::Puzzle puzzle = RoomPuzzle(room);
  const ReverseResult reverse = FindDeepestStarts(puzzle, limits.backward_positions);
  // Refused when the backward search hit its position limit, found no start, or its first start
  // needs no push.
  if (!reverse.complete || reverse.deepest.empty() || reverse.deepest.front().pushes == 0) return std::nullopt;
  const BoardMatrix walls = RoomBoard(room);
  std::optional<ScoredRoom> best;
  const size_t count = reverse.deepest.size();
  // Tries at most `starts_tried` starts, spread evenly through the list by `t * count / tried`.
  // With 10 starts and 3 tries the indices are 0, 3 and 6; with fewer starts than tries, every
  // start is tried.
  const size_t tried = std::min<size_t>(count, static_cast<size_t>(limits.starts_tried));
  for (size_t t = 0; t < tried; ++t) {
    const StartCandidate& start = reverse.deepest[t * count / tried];
    BoardMatrix board = walls;
    start.boxes.ForEach([&](int cell) {
      int32_t& code = board(solver::RowOf(cell), solver::ColOf(cell));
      // A box on a place cell takes the box-on-place code, so the board keeps its places.
      code = code == ccPlace ? ccBoxOnPlace : ccBox;
    });
    int32_t& worker = board(solver::RowOf(start.worker_region), solver::ColOf(start.worker_region));
    worker = worker == ccPlace ? ccWorkerOnPlace : ccWorker;
    solver::SolveLimits solve;
    // Only the push count is compared below, so the faster fewest-pushes search is enough.
    solve.fewest_moves = false;
    solve.max_nodes = limits.forward_nodes;
    const solver::Solution solution = solver::Solve(board, solve);
    // Skips a start the solver cannot solve within `forward_nodes`, or whose push count differs
    // from the backward depth. If no start passes, the result stays empty.
    if (solution.outcome != solver::Outcome::kSolved || solution.pushes != start.pushes) continue;
    ScoredRoom scored;
    scored.room = room;
    scored.board = board;
    scored.figures = solver::MeasureSolution(board, solution);
    scored.open_blocks = OpenBlocks(room);
    scored.forced_pushes = ForcedPushes(board, solution.lurd);
    scored.backward_positions = reverse.positions;
    scored.lurd = solution.lurd;
    scored.score = RoomScore(scored);
    // Keeps the highest score; on a tie the earlier start stays.
    if (!best || scored.score > best->score) best = std::move(scored);
  }
  return best;
}

std::string CandidateLine(const ScoredRoom& s) {
  const solver::LevelFigures& f = s.figures;
  char head[200];
  std::snprintf(head, sizeof head, "%d %d %d %d %d %d %d %d %d %llu %.1f ", f.boxes, f.pushes, f.moves, f.slack,
                f.box_changes, f.untouched_floor, f.idle_boxes, s.open_blocks, s.forced_pushes,
                static_cast<unsigned long long>(s.backward_positions), s.score);
  std::string line = head;
  // One digit per cell, '0' plus its code, for cells 1..kCellCount in order.
  for (int k = 1; k <= kCellCount; ++k) line.push_back(static_cast<char>('0' + s.board.Cell(k)));
  return line + " " + s.lurd + "\n";
}

void RunRoomSearch(const SearchConfig& config, const std::function<void(const ScoredRoom&)>& verified,
                   const std::function<void(const SearchProgress&)>& progress, int progress_every) {
  // This one generator draws the fresh rooms, the parents and the mutations, so the same seed and
  // config repeat the whole run.
  SeededRandom random(config.seed);
  SearchProgress seen;
  std::vector<ScoredRoom> population;
  // Rooms scored already are not scored again (a change is often undone by the next).
  std::unordered_set<std::string> tried;
  int repeats = 0;
  const auto score = [&](const RoomPlan& room) -> std::optional<ScoredRoom> {
    std::string key;
    const BoardMatrix board = RoomBoard(room);
    for (int k = 1; k <= kCellCount; ++k) key.push_back(static_cast<char>('0' + board.Cell(k)));
    // A room already scored is skipped without counting. After 1000 skips in a row the room is
    // scored anyway and the counter restarts. This keeps the main loop moving when every child is
    // a repeat, since only scored rooms advance `seen.rooms`. The key comes from the board with
    // places marked, so moving a place gives a new key.
    if (!tried.insert(key).second && ++repeats < 1000) return std::nullopt;
    repeats = 0;
    ++seen.rooms;
    std::optional<ScoredRoom> scored = ScoreRoom(room, config.limits);
    if (!scored) {
      ++seen.refused;
    } else {
      ++seen.verified;
      verified(*scored);
      // Clamped so the count always indexes the arrays sized kMostPlaces + 1.
      const int boxes = std::clamp(scored->figures.boxes, 0, kMostPlaces);
      // A pushes entry of 0 marks a box count with no verified room yet, so the first room for a
      // count always records.
      if (seen.best_pushes[boxes] == 0 || scored->score > seen.best_score[boxes]) {
        seen.best_score[boxes] = scored->score;
        seen.best_pushes[boxes] = scored->figures.pushes;
      }
    }
    // Refused rooms count toward the progress interval too.
    if (progress && progress_every > 0 && seen.rooms % progress_every == 0) progress(seen);
    return scored;
  };
  const auto fresh = [&] {
    const int places = random.Between(config.min_boxes, config.max_boxes);
    // Floor size lies between places + 8 and places * 2 + 12, capped at 64. For example, 5 places
    // give 13..22 floor cells.
    return RandomRoom(random, random.Between(places + 8, std::min(64, places * 2 + 12)), places);
  };
  double best = -1e9;
  int since_better = 0;
  size_t started = 0;
  while (seen.rooms < config.rooms) {
    if (static_cast<int>(population.size()) < config.population) {
      // Start rooms come first, in order, then fresh ones. A start room that is refused or
      // repeated is not added, and the loop draws the next.
      const RoomPlan room = started < config.start.size() ? config.start[started++] : fresh();
      if (std::optional<ScoredRoom> s = score(room)) population.push_back(std::move(*s));
      continue;
    }
    // Tournament of three for the parent; the child replaces the worst when better.
    int parent = random.Below(static_cast<int>(population.size()));
    for (int i = 0; i < 2; ++i) {
      const int other = random.Below(static_cast<int>(population.size()));
      if (population[other].score > population[parent].score) parent = other;
    }
    const RoomPlan child = MutateRoom(population[parent].room, random, config.min_boxes, config.max_boxes);
    std::optional<ScoredRoom> s = score(child);
    // Counts every child, refused and repeated ones included, toward the stall limit.
    ++since_better;
    if (!s) continue;
    auto worst = std::min_element(population.begin(), population.end(),
                                  [](const ScoredRoom& a, const ScoredRoom& b) { return a.score < b.score; });
    // The child replaces the worst room only when it scores strictly higher; otherwise it is
    // dropped.
    if (s->score > worst->score) *worst = std::move(*s);
    const double top = std::max_element(population.begin(), population.end(), [](const ScoredRoom& a,
                                                                                 const ScoredRoom& b) {
                         return a.score < b.score;
                       })->score;
    if (top > best) {
      best = top;
      since_better = 0;
    } else if (since_better >= config.stall_rooms) {
      // Stalled: the worse half starts afresh.
      std::sort(population.begin(), population.end(),
                [](const ScoredRoom& a, const ScoredRoom& b) { return a.score > b.score; });
      // Keeps the better half; the fill branch above then draws the missing rooms, so 24 becomes
      // 12 kept plus 12 new. The kept half holds the top room, so `best` cannot drop.
      population.resize(population.size() / 2);
      since_better = 0;
    }
  }
  // A last report, unless one was just given for the final room.
  if (progress && progress_every > 0 && seen.rooms % progress_every != 0) progress(seen);
}

}  // namespace qs::levelgen
