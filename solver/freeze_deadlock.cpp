// Recursive freeze test: while a box is examined it counts as a wall for its
// neighbours, which keeps the recursion finite.
#include "solver/freeze_deadlock.h"

namespace qs::solver {
namespace {

class FreezeTest {
 public:
  FreezeTest(const Puzzle& puzzle, const PushDistances& distances, const CellSet& boxes)
      : puzzle_(puzzle), distances_(distances), boxes_(boxes) {}

  bool Frozen(int cell) {
    held_.Add(cell);
    const bool frozen = BlockedOnAxis(cell, kLeft) && BlockedOnAxis(cell, kUp);
    held_.Remove(cell);
    if (frozen && !puzzle_.places.Has(cell)) off_place_ = true;
    return frozen;
  }
  bool AnyOffPlace() const { return off_place_; }

 private:
  bool Wall(int cell) const { return !puzzle_.Open(cell) || held_.Has(cell); }

  // `dir` is one direction of the axis; its opposite is the other side.
  bool BlockedOnAxis(int cell, int dir) {
    const int a = Step(cell, dir), b = Step(cell, Opposite(dir));
    if (Wall(a) || Wall(b)) return true;
    if (distances_.Dead(a) && distances_.Dead(b)) return true;
    if (boxes_.Has(a) && Frozen(a)) return true;
    if (boxes_.Has(b) && Frozen(b)) return true;
    return false;
  }

  const Puzzle& puzzle_;
  const PushDistances& distances_;
  const CellSet& boxes_;
  CellSet held_;
  bool off_place_ = false;
};

}  // namespace

bool CausesFreezeDeadlock(const Puzzle& puzzle, const PushDistances& distances,
                          const CellSet& boxes, int cell) {
  FreezeTest test(puzzle, distances, boxes);
  return test.Frozen(cell) && test.AnyOffPlace();
}

}  // namespace qs::solver
