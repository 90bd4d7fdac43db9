// The improving search: a population of rooms, each scored through an exact backward
// search from its solved positions (a room whose search does not complete is refused)
// and the forward solver's solution of its deepest start; a changed copy of a good room
// takes the place of the worst one when it scores better, and a stalled population is
// partly started afresh. Every verified room is handed out with its figures.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solver/level_figures.h"
#include "tools/levelgen/room_plan.h"

namespace qs::levelgen {

struct ScoredRoom {
  RoomPlan room;
  BoardMatrix board;  // the level: room, boxes at the start, worker
  solver::LevelFigures figures;
  int open_blocks = 0;     // 2 x 3 (or 3 x 2) blocks of bare floor
  int forced_pushes = 0;   // pushes from the start while only one push is possible
  uint64_t backward_positions = 0;
  double score = 0;
  std::string lurd;
};

struct ScoreLimits {
  uint64_t backward_positions = 4'000'000;  // a room needing more is refused
  uint64_t forward_nodes = 3'000'000;       // the forward solution must fit in this
  int starts_tried = 3;                     // of the deepest starts
};

// The room's best-scoring start among its deepest ones, verified by the forward
// solver (its pushes equal to the backward depth); none when the room is refused.
std::optional<ScoredRoom> ScoreRoom(const RoomPlan& room, const ScoreLimits& limits);

// The score: pushes, slack and box changes count for; open floor blocks, untouched
// floor, boxes that never move and forced first pushes count against.
double RoomScore(const ScoredRoom& scored);

struct SearchConfig {
  uint64_t seed = 1;
  int rooms = 1000;        // rooms scored in all
  int population = 24;
  int min_boxes = 2, max_boxes = 10;
  int stall_rooms = 300;   // rooms without a better best before half the population is new
  ScoreLimits limits;
  // Rooms to start the population from (say the best of an earlier run's candidates)
  // before any new room is drawn.
  std::vector<RoomPlan> start;
};

struct SearchProgress {
  int rooms = 0, verified = 0, refused = 0;
  // The best score and its pushes for each box count, 0 where none yet.
  std::array<double, kMostPlaces + 1> best_score{};
  std::array<int, kMostPlaces + 1> best_pushes{};
};

// Runs the search; `verified` gets every verified room in the order found, `progress`
// is called after every `progress_every` rooms.
void RunRoomSearch(const SearchConfig& config, const std::function<void(const ScoredRoom&)>& verified,
                   const std::function<void(const SearchProgress&)>& progress, int progress_every = 50);

// One candidate line: "boxes pushes moves slack changes untouched idle open forced
// positions score board lurd", the board as 100 code digits.
std::string CandidateLine(const ScoredRoom& scored);

}  // namespace qs::levelgen
