// What the play helpers (hints and the dead-box check) ask of the picture of the board,
// beside BoardView. The scene draws it in the room; the tests record the calls.
#pragma once

#include <vector>

namespace qs {

// One push of a hint: the box on (row, col) goes one cell on by (d_row, d_col).
struct HintPush {
  int row = 0;
  int col = 0;
  int d_row = 0;
  int d_col = 0;
  bool operator==(const HintPush&) const = default;
};

class AssistView {
 public:
  virtual ~AssistView() = default;
  // The box on the first push's cell glows, and an arrow lies on the floor for each push.
  virtual void ShowHint(const std::vector<HintPush>& pushes) = 0;
  virtual void ClearHint() = 0;
  // Box slots (as BoardView numbers them) tinted as lost; every other box untinted.
  virtual void SetDeadBoxes(const std::vector<int>& slots) = 0;
};

}  // namespace qs
