// quarrystep-levelgen: generates the level set from fixed seeds and writes
// data/origin.dat, data/editor.dat, tools/levelgen/levels.md and
// tools/levelgen/solutions.txt under the source folder given on the command line.
// With --candidates FILE the verified candidates are saved there, or, when the file
// already exists, read from it instead of being generated again. With --tables-only it
// solves the set already in data/origin.dat and writes only the table and solutions.
#include <chrono>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/level_file.h"
#include "solver/level_set.h"
#include "solver/reachability.h"
#include "solver/solver.h"
#include "solver/board_symmetry.h"
#include "tools/levelgen/candidate_cache.h"
#include "tools/levelgen/level_picker.h"
#include "tools/levelgen/reverse_search.h"
#include "tools/levelgen/room_maker.h"

namespace qs::levelgen {
namespace {

using Clock = std::chrono::steady_clock;

// One band of candidates: how many rooms of which size get how many boxes.
struct Tier {
  int boxes;
  int rooms;
  int min_floor, max_floor;
};

constexpr Tier kTiers[] = {
    {1, 40, 12, 22}, {2, 60, 16, 26}, {3, 70, 18, 30}, {4, 60, 20, 32},
    {5, 100, 22, 34}, {6, 300, 24, 36}, {7, 100, 26, 38},
};
constexpr uint64_t kReversePositions = 1'500'000;
constexpr int kStartsTriedPerRoom = 3;
constexpr uint64_t kSolveNodes = 4'000'000;  // the forward proof must fit in this

double Score(int pushes, int lines, uint64_t effort) {
  return 2.0 * pushes + lines + 2.0 * std::log2(1.0 + double(effort));
}

void Rank(GeneratedLevel& level) {
  level.score = Score(level.pushes, level.box_lines, level.effort);
  level.key = solver::CanonicalKey(level.board);
}

// A random cell of the walkable region whose first cell is `region`.
int WorkerCellIn(const solver::Puzzle& room, const solver::CellSet& boxes, int region,
                 SeededRandom& random) {
  const solver::WalkMap walk = solver::Walk(room, boxes, region);
  std::vector<int> cells;
  for (int cell = 0; cell < solver::kCells; ++cell) {
    if (walk.Reaches(cell)) cells.push_back(cell);
  }
  return cells[random.Below(static_cast<int>(cells.size()))];
}

// The best start found in one room, if any could be verified.
bool GenerateInRoom(const Tier& tier, int room_number, GeneratedLevel& out) {
  SeededRandom random(uint64_t(tier.boxes) * 1'000'003 + uint64_t(room_number) * 7919 + 17);
  const Room room = MakeRoom(random, random.Between(tier.min_floor, tier.max_floor));
  if (static_cast<int>(room.inside_cells.size()) < tier.boxes + 4) return false;

  solver::Puzzle puzzle;
  for (int cell = 0; cell < solver::kCells; ++cell) {
    puzzle.wall[cell] = room.board(solver::RowOf(cell), solver::ColOf(cell)) == ccWall;
  }
  // Places scattered at random in even rooms, grown as one cluster in odd ones
  // (boxes then travel further).
  std::vector<int> free_cells = room.inside_cells;
  const bool clustered = room_number % 2 == 1;
  for (int i = 0; i < tier.boxes; ++i) {
    std::vector<int> choices;
    for (int cell : free_cells) {
      bool next_to_place = false;
      for (int dir = 0; dir < solver::kDirections; ++dir) {
        const int n = solver::Step(cell, dir);
        next_to_place |= n != solver::kNoCell && puzzle.places.Has(n);
      }
      if (!clustered || i == 0 || next_to_place) choices.push_back(cell);
    }
    if (choices.empty()) choices = free_cells;
    const int pick = choices[random.Below(static_cast<int>(choices.size()))];
    puzzle.places.Add(pick);
    std::erase(free_cells, pick);
  }
  const ReverseResult reverse = FindDeepestStarts(puzzle, kReversePositions);
  if (reverse.deepest.empty() || reverse.deepest.front().pushes < tier.boxes) return false;

  bool found = false;
  for (int attempt = 0; attempt < kStartsTriedPerRoom; ++attempt) {
    const StartCandidate& start =
        reverse.deepest[random.Below(static_cast<int>(reverse.deepest.size()))];
    solver::Puzzle level = puzzle;
    level.boxes = start.boxes;
    level.worker = WorkerCellIn(puzzle, start.boxes, start.worker_region, random);
    solver::SolveLimits limits;
    limits.max_nodes = kSolveNodes;
    const solver::Solution solution = solver::Solve(level, limits);
    // A level's stored moves must be the fewest: skip it when that search ran out.
    if (solution.outcome != solver::Outcome::kSolved || !solution.moves_optimal) continue;
    if (solution.pushes != start.pushes) {
      std::cerr << "warning: backward depth " << start.pushes << " but forward optimum "
                << solution.pushes << '\n';
    }
    GeneratedLevel candidate;
    candidate.board = level.ToBoard();
    candidate.boxes = tier.boxes;
    candidate.pushes = solution.pushes;
    candidate.moves = solution.moves;
    candidate.box_lines = solver::CountBoxLines(solution.lurd);
    // Effort is the push-only search's: the puzzle's difficulty, not the walking's.
    solver::SolveLimits push_only = limits;
    push_only.fewest_moves = false;
    candidate.effort = solver::Solve(level, push_only).expanded;
    candidate.lurd = solution.lurd;
    Rank(candidate);
    if (!found || candidate.score > out.score) out = candidate;
    found = true;
  }
  return found;
}

BoardMatrix EditorBaseBoard() {
  BoardMatrix board;
  for (int row = 1; row <= kBoardSize; ++row) {
    for (int col = 1; col <= kBoardSize; ++col) {
      const bool border = row == 1 || row == kBoardSize || col == 1 || col == kBoardSize;
      board(row, col) = border ? ccWall : ccFloor;
    }
  }
  return WithWorkerMarked(board, 5, 5);
}

std::string LevelsTable(const std::vector<GeneratedLevel>& levels) {
  std::string text =
      "# Quarrystep level set\n\n"
      "Written by `quarrystep-levelgen` (tools/levelgen); do not edit by hand.\n"
      "Pushes are optimal; moves are the fewest among the optimal-push solutions.\n"
      "Box lines count runs of pushes of one box in one direction; effort is the\n"
      "number of positions the push-only search expanded. Solutions: solutions.txt.\n\n"
      "| Level | Boxes | Pushes | Moves | Box lines | Effort |\n"
      "|---:|---:|---:|---:|---:|---:|\n";
  for (size_t i = 0; i < levels.size(); ++i) {
    const GeneratedLevel& l = levels[i];
    text += "| " + std::to_string(i + 1) + " | " + std::to_string(l.boxes) + " | " +
            std::to_string(l.pushes) + " | " + std::to_string(l.moves) + " | " +
            std::to_string(l.box_lines) + " | " + std::to_string(l.effort) + " |\n";
  }
  return text;
}

std::string SolutionsFile(const std::vector<GeneratedLevel>& levels) {
  std::string text = "# level pushes moves solution (u/d/l/r: row-1/row+1/column-1/column+1; upper case pushes)\n";
  for (size_t i = 0; i < levels.size(); ++i) {
    text += std::to_string(i + 1) + ' ' + std::to_string(levels[i].pushes) + ' ' +
            std::to_string(levels[i].moves) + ' ' + levels[i].lurd + '\n';
  }
  return text;
}

bool Write(const std::string& path, const std::string& bytes) {
  if (FileResult result = WriteFileAtomically(path, bytes); !result) {
    std::cerr << path << ": " << result.message << '\n';
    return false;
  }
  std::cout << "wrote " << path << '\n';
  return true;
}

std::vector<GeneratedLevel> Generate(int rooms_percent) {
  const auto started = Clock::now();
  std::vector<GeneratedLevel> candidates;
  for (const Tier& tier : kTiers) {
    const int rooms = std::max(1, tier.rooms * rooms_percent / 100);
    int made = 0, best_pushes = 0;
    for (int room = 0; room < rooms; ++room) {
      GeneratedLevel level;
      if (!GenerateInRoom(tier, room, level)) continue;
      ++made;
      best_pushes = std::max(best_pushes, level.pushes);
      candidates.push_back(level);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << tier.boxes << " box(es): " << made << " of " << rooms << " rooms gave a level, most pushes "
              << best_pushes << " (" << seconds << " s so far)" << std::endl;
  }
  return candidates;
}

// Reads the candidate file if there is one, else generates and saves it (when named).
bool Candidates(const std::string& cache_path, int rooms_percent, std::vector<GeneratedLevel>& out) {
  if (!cache_path.empty()) {
    std::ifstream in(cache_path, std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      if (!DecodeCandidates(text.str(), out)) {
        std::cerr << cache_path << ": not a candidate file\n";
        return false;
      }
      for (GeneratedLevel& level : out) Rank(level);
      std::cout << "read " << out.size() << " candidates from " << cache_path << '\n';
      return true;
    }
  }
  out = Generate(rooms_percent);
  return cache_path.empty() || Write(cache_path, EncodeCandidates(out));
}

int Run(const std::string& source_dir, const std::string& cache_path, int rooms_percent, bool write) {
  const auto started = Clock::now();
  std::vector<GeneratedLevel> candidates;
  if (!Candidates(cache_path, rooms_percent, candidates)) return 1;
  std::string log;
  const std::vector<GeneratedLevel> levels = PickLevelSet(candidates, PickRules{}, log);
  std::cout << log;
  for (size_t i = 0; i < levels.size(); ++i) {
    std::printf("%3zu: %d boxes %3d pushes %4d moves %3d lines score %.1f\n", i + 1, levels[i].boxes,
                levels[i].pushes, levels[i].moves, levels[i].box_lines, levels[i].score);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::cout << "generation took " << seconds << " s" << std::endl;
  if (levels.size() != 100) return 1;
  if (!write) return 0;
  std::vector<BoardMatrix> boards;
  for (const GeneratedLevel& level : levels) boards.push_back(level.board);
  const bool ok = Write(source_dir + "/data/origin.dat", solver::EncodeLevelSet(boards)) &&
                  Write(source_dir + "/data/editor.dat", EncodeLevelLine(EditorBaseBoard(), LineEnd::CrLf)) &&
                  Write(source_dir + "/tools/levelgen/levels.md", LevelsTable(levels)) &&
                  Write(source_dir + "/tools/levelgen/solutions.txt", SolutionsFile(levels));
  return ok ? 0 : 1;
}

// Solves each level of the set in data/origin.dat (fewest pushes, then moves) and
// writes its table and stored solutions, for a set picked by quarrystep-roomsearch.
int WriteTablesOfShippedSet(const std::string& source_dir) {
  std::vector<BoardMatrix> boards;
  const solver::LevelSetError error = solver::ReadLevelSet(source_dir + "/data/origin.dat", boards);
  if (!error.ok()) {
    std::cerr << error.message << '\n';
    return 1;
  }
  std::vector<GeneratedLevel> levels;
  for (size_t i = 0; i < boards.size(); ++i) {
    const solver::Solution solution = solver::Solve(boards[i]);
    // Stored moves must be the fewest: a level whose moves search ran out writes nothing.
    if (solution.outcome != solver::Outcome::kSolved || !solution.moves_optimal) {
      std::cerr << "level " << i + 1 << ": no solution with the fewest moves within the limits\n";
      return 1;
    }
    solver::SolveLimits push_only;
    push_only.fewest_moves = false;
    GeneratedLevel level;
    level.board = boards[i];
    for (int k = 1; k <= kCellCount; ++k) level.boxes += IsBoxCell(boards[i].Cell(k));
    level.pushes = solution.pushes;
    level.moves = solution.moves;
    level.box_lines = solver::CountBoxLines(solution.lurd);
    level.effort = solver::Solve(boards[i], push_only).expanded;
    level.lurd = solution.lurd;
    std::printf("%3zu: %2d boxes %3d pushes %4d moves\n", i + 1, level.boxes, level.pushes, level.moves);
    levels.push_back(std::move(level));
  }
  const bool ok = Write(source_dir + "/tools/levelgen/levels.md", LevelsTable(levels)) &&
                  Write(source_dir + "/tools/levelgen/solutions.txt", SolutionsFile(levels));
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace qs::levelgen

int main(int argc, char** argv) {
  std::string source_dir, cache_path;
  int rooms_percent = 100;
  bool write = true, tables_only = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dry-run") write = false;
    else if (arg == "--tables-only") tables_only = true;
    else if (arg == "--candidates" && i + 1 < argc) cache_path = argv[++i];
    else if (arg == "--rooms-percent" && i + 1 < argc) rooms_percent = std::stoi(argv[++i]);
    else source_dir = arg;
  }
  if (source_dir.empty()) {
    std::cerr << "usage: quarrystep-levelgen [--dry-run] [--rooms-percent N] [--candidates FILE] SOURCE_DIR\n"
                 "       quarrystep-levelgen --tables-only SOURCE_DIR\n";
    return 2;
  }
  if (tables_only) return qs::levelgen::WriteTablesOfShippedSet(source_dir);
  return qs::levelgen::Run(source_dir, cache_path, rooms_percent, write);
}
