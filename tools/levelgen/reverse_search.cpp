// Breadth-first pulls over (boxes, worker region), positions kept in the solver's
// Zobrist-hashed table.
#include "tools/levelgen/reverse_search.h"

#include "solver/node_store.h"
#include "solver/reachability.h"
#include "solver/state_table.h"
#include "solver/zobrist.h"

namespace qs::levelgen {

using solver::CellSet;
using solver::SearchNode;
using solver::StateTable;

ReverseResult FindDeepestStarts(const solver::Puzzle& room, uint64_t max_positions) {
  const solver::Zobrist& keys = solver::Zobrist::Keys();
  solver::NodeStore nodes;
  StateTable table;
  auto add = [&](const CellSet& boxes, int region, int depth) {
    const uint64_t hash = keys.Boxes(boxes) ^ keys.Worker(region);
    if (table.Find(nodes, hash, boxes, static_cast<uint8_t>(region)) != StateTable::kAbsent) return;
    SearchNode node;
    node.boxes = boxes;
    node.hash = hash;
    node.key_worker = static_cast<uint8_t>(region);
    node.worker = static_cast<uint8_t>(region);
    node.pushes = static_cast<uint16_t>(depth);
    table.Insert(nodes, nodes.Add(node));
  };

  // Solved positions: boxes on the places, the worker in any region left free.
  const CellSet goal = room.places;
  for (int cell = 0; cell < solver::kCells; ++cell) {
    if (room.Open(cell) && !goal.Has(cell)) add(goal, solver::NormalizedWorker(room, goal, cell), 0);
  }

  ReverseResult result;
  result.complete = true;
  for (size_t index = 0; index < nodes.size(); ++index) {
    if (nodes.size() > max_positions) { result.complete = false; break; }
    const SearchNode node = nodes[static_cast<uint32_t>(index)];
    const solver::WalkMap walk = solver::Walk(room, node.boxes, node.worker);
    node.boxes.ForEach([&](int box) {
      for (int dir = 0; dir < solver::kDirections; ++dir) {
        // The worker stands next to the box on side `dir` and steps further that way.
        const int stand = solver::Step(box, dir);
        const int back = solver::Step(stand, dir);
        if (!walk.Reaches(stand) || !room.Open(back) || node.boxes.Has(back)) continue;
        CellSet boxes = node.boxes;
        boxes.Remove(box);
        boxes.Add(stand);
        add(boxes, solver::NormalizedWorker(room, boxes, back), node.pushes + 1);
      }
    });
  }
  result.positions = nodes.size();
  // Breadth-first order makes every stored depth exact, even when stopped early.
  const int deepest = nodes.size() == 0 ? 0 : nodes[static_cast<uint32_t>(nodes.size() - 1)].pushes;
  for (auto i = static_cast<uint32_t>(nodes.size()); i-- > 0 && nodes[i].pushes == deepest;) {
    result.deepest.push_back({nodes[i].boxes, nodes[i].key_worker, deepest});
  }
  return result;
}

}  // namespace qs::levelgen
