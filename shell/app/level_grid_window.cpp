// The level grid's window and the painter of its grid.
#include "shell/app/level_grid_window.h"

#include <memory>

#include "painters/level_grid_painter.h"
#include "shell/app/test_lines.h"

namespace qs::shell::app {

namespace {

// Lets the level grid painter serve as a control painter. The cast relies on this painter being
// registered only for TLevelGrid.
class GridPainter : public ControlPainter {
 public:
  explicit GridPainter(platform::FontCache& fonts) : painter_(fonts) {}
  void Paint(const controls::TControl& control, platform::Canvas& canvas) override {
    painter_.Paint(static_cast<const controls::TLevelGrid&>(control), canvas);
  }

 private:
  painters::LevelGridPainter painter_;
};

}  // namespace

LevelGridWindow::LevelGridWindow(WindowKit& kit, TFormLevels& form, platform::ShapedWindow& main)
    : DialogWindow(kit, form, main), form_(form) {
  // The painter is registered in the kit's shared painter set, so any window drawing a TLevelGrid
  // uses it.
  kit.painters.Register<controls::TLevelGrid>(std::make_unique<GridPainter>(kit.fonts));
  SetDragStrip(&LevelGridWindow::InDragStrip);
}

void LevelGridWindow::Opened() {
  // -2 matches no item and not -1 either. So after each opening, the first chosen item is logged
  // even when it is the same as before.
  logged_ = -2;
  TestLine("levels " + std::to_string(form_.Levels().size()));
}

void LevelGridWindow::PaintControls(platform::Canvas&) {
  const int chosen = form_.Grid.ItemIndex();
  // A line is written only when the choice changes to a real item. A change to -1 (nothing chosen)
  // updates logged_ but writes nothing.
  if (chosen != logged_ && chosen >= 0) TestLine("levels chosen " + form_.Levels()[chosen].level.title);
  logged_ = chosen;
}

void LevelGridWindow::SurfaceMouseDown(platform::MouseButton, int x, int y) {
  if (InDragStrip(x, y)) StartDrag(x, y);
}

}  // namespace qs::shell::app
