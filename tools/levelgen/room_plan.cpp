// Rooms as floor sets: soundness, their boards, and the search's changes to them.
#include "tools/levelgen/room_plan.h"

#include <vector>

#include "solver/reachability.h"
#include "tools/levelgen/room_maker.h"

namespace qs::levelgen {
namespace {

using solver::CellSet;
using solver::kCells;

// True only away from the border ring: rows and columns 2 through kBoardSize-1. RoomSound rejects
// floor outside this band, so every sound room keeps a wall on all sides.
bool Inner(int cell) {
  const int row = solver::RowOf(cell), col = solver::ColOf(cell);
  return row >= 2 && row <= kBoardSize - 1 && col >= 2 && col <= kBoardSize - 1;
}

// Skips steps that return kNoCell. MutateRoom uses this so that opening a wall always joins it to
// the existing floor.
bool FloorNeighbour(const RoomPlan& room, int cell) {
  for (int dir = 0; dir < solver::kDirections; ++dir) {
    const int next = solver::Step(cell, dir);
    if (next != solver::kNoCell && room.floor[next]) return true;
  }
  return false;
}

// Lists inner cells only. With `floor` false it gives inner walls, so mutations can never open the
// border ring.
std::vector<int> Cells(const RoomPlan& room, bool floor) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCells; ++cell) {
    if (Inner(cell) && room.floor[cell] == floor) cells.push_back(cell);
  }
  return cells;
}

}  // namespace

// Walls are every non-floor cell and places are copied. Boxes and worker are not set, which is the
// room form FindDeepestStarts reads.
solver::Puzzle RoomPuzzle(const RoomPlan& room) {
  solver::Puzzle puzzle;
  for (int cell = 0; cell < kCells; ++cell) puzzle.wall[cell] = !room.floor[cell];
  puzzle.places = room.places;
  return puzzle;
}

// A room is sound when all of these hold: all floor is inner, it has 1 to kMostPlaces places,
// every place lies on floor, and the floor is one connected area.
bool RoomSound(const RoomPlan& room) {
  int floor = 0, first = solver::kNoCell;
  for (int cell = 0; cell < kCells; ++cell) {
    if (!room.floor[cell]) continue;
    if (!Inner(cell)) return false;
    ++floor;
    if (first == solver::kNoCell) first = cell;
  }
  const int places = room.places.Count();
  // There must be at least two floor cells beyond the places; 3 places need 5 floor cells. Because
  // places is at least 1, floor is at least 3 here, so `first` is a real cell before Walk is
  // called.
  if (places < 1 || places > kMostPlaces || floor < places + 2) return false;
  bool on_floor = true;
  room.places.ForEach([&](int cell) { on_floor = on_floor && room.floor[cell]; });
  if (!on_floor) return false;
  // Walk starts with no boxes, so only walls bound it. Connectivity holds when the count of
  // reached cells equals the floor count.
  const solver::WalkMap walk = solver::Walk(RoomPuzzle(room), CellSet{}, first);
  int reached = 0;
  for (int cell = 0; cell < kCells; ++cell) reached += walk.Reaches(cell) ? 1 : 0;
  return reached == floor;
}

// Floor cells become ccFloor and everything else ccWall. A flood from the board's edge then
// repaints outside walls as floor, the same shaping that MakeRoom does.
BoardMatrix RoomBoard(const RoomPlan& room, bool with_places) {
  BoardMatrix board;
  for (int cell = 0; cell < kCells; ++cell) {
    board(solver::RowOf(cell), solver::ColOf(cell)) = room.floor[cell] ? ccFloor : ccWall;
  }
  // Walls touching no floor (diagonals included) that join the board's edge through
  // such walls are outside the room.
  const auto touches_floor = [&](int row, int col) {
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        if (BoardMatrix::Inside(row + dr, col + dc) && room.floor[solver::CellOf(row + dr, col + dc)]) return true;
      }
    }
    return false;
  };
  // The vector serves as a stack. Each cell is marked before it is pushed, so it is queued at most
  // once and the visiting order does not change the result.
  std::array<bool, kCells> outside{};
  std::vector<int> queue;
  const auto visit = [&](int row, int col) {
    if (!BoardMatrix::Inside(row, col)) return;
    const int cell = solver::CellOf(row, col);
    if (room.floor[cell] || outside[cell] || touches_floor(row, col)) return;
    outside[cell] = true;
    queue.push_back(cell);
  };
  for (int i = 1; i <= kBoardSize; ++i) {
    visit(1, i);
    visit(kBoardSize, i);
    visit(i, 1);
    visit(i, kBoardSize);
  }
  while (!queue.empty()) {
    const int cell = queue.back();
    queue.pop_back();
    const int row = solver::RowOf(cell), col = solver::ColOf(cell);
    visit(row - 1, col);
    visit(row + 1, col);
    visit(row, col - 1);
    visit(row, col + 1);
  }
  // Places sit on room floor, which the flood never enters, so painting them after the outside
  // pass cannot be overwritten.
  for (int cell = 0; cell < kCells; ++cell) {
    if (outside[cell]) board(solver::RowOf(cell), solver::ColOf(cell)) = ccFloor;
    if (with_places && room.places.Has(cell)) board(solver::RowOf(cell), solver::ColOf(cell)) = ccPlace;
  }
  return board;
}

// On a parse failure the room comes back with no floor and no places. Otherwise the floor is the
// inner area the worker can walk with boxes ignored, and any place outside that area is dropped.
RoomPlan RoomFromBoard(const BoardMatrix& board) {
  solver::Puzzle puzzle;
  RoomPlan room;
  if (!solver::Puzzle::FromBoard(board, puzzle, nullptr)) return room;
  const solver::WalkMap walk = solver::Walk(puzzle, CellSet{}, puzzle.worker);
  for (int cell = 0; cell < kCells; ++cell) room.floor[cell] = Inner(cell) && walk.Reaches(cell);
  puzzle.places.ForEach([&](int cell) {
    if (room.floor[cell]) room.places.Add(cell);
  });
  return room;
}

// Retries with a whole new MakeRoom room until one is sound. Places are drawn without repeats by
// erasing each picked index.
RoomPlan RandomRoom(SeededRandom& random, int floor_cells, int places) {
  for (;;) {
    const Room made = MakeRoom(random, floor_cells);
    RoomPlan room;
    for (int cell : made.inside_cells) room.floor[cell] = Inner(cell);
    std::vector<int> floor = Cells(room, true);
    if (static_cast<int>(floor.size()) < places + 2) continue;
    for (int i = 0; i < places; ++i) {
      const int pick = random.Below(static_cast<int>(floor.size()));
      room.places.Add(floor[pick]);
      floor.erase(floor.begin() + pick);
    }
    if (RoomSound(room)) return room;
  }
}

// Each attempt edits a copy and keeps it only if RoomSound passes. Attempts rejected by `continue`
// also count toward the 200. If nothing is accepted, the input comes back unchanged.
RoomPlan MutateRoom(const RoomPlan& room, SeededRandom& random, int min_places, int max_places) {
  RoomPlan out = room;
  const int changes = random.Between(1, 3);
  for (int done = 0, attempt = 0; done < changes && attempt < 200; ++attempt) {
    RoomPlan trial = out;
    const std::vector<int> floor = Cells(trial, true), walls = Cells(trial, false);
    switch (random.Below(5)) {
      case 0: {  // open a wall cell beside the floor
        if (walls.empty()) continue;
        const int cell = walls[random.Below(static_cast<int>(walls.size()))];
        if (!FloorNeighbour(trial, cell)) continue;
        trial.floor[cell] = true;
        break;
      }
      // Walling up a cell can split the floor; the RoomSound check below rejects that.
      case 1: {  // wall up a floor cell that holds no place
        const int cell = floor[random.Below(static_cast<int>(floor.size()))];
        if (trial.places.Has(cell)) continue;
        trial.floor[cell] = false;
        break;
      }
      case 2: {  // move a place
        const int to = floor[random.Below(static_cast<int>(floor.size()))];
        std::vector<int> places;
        trial.places.ForEach([&](int cell) { places.push_back(cell); });
        if (trial.places.Has(to)) continue;
        // `to` is not a place, so removing one place and adding it keeps the count the same.
        trial.places.Remove(places[random.Below(static_cast<int>(places.size()))]);
        trial.places.Add(to);
        break;
      }
      case 3: {  // one place (and box) more
        const int to = floor[random.Below(static_cast<int>(floor.size()))];
        if (trial.places.Has(to) || trial.places.Count() >= max_places) continue;
        trial.places.Add(to);
        break;
      }
      default: {  // one place (and box) fewer
        if (trial.places.Count() <= min_places) continue;
        std::vector<int> places;
        trial.places.ForEach([&](int cell) { places.push_back(cell); });
        trial.places.Remove(places[random.Below(static_cast<int>(places.size()))]);
        break;
      }
    }
    if (!RoomSound(trial)) continue;
    out = trial;
    ++done;
  }
  return out;
}

}  // namespace qs::levelgen
