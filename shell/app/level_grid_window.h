// The level grid dialog on screen: the shaped 496 x 452 window on panel5.jpg, the
// grid drawn by its painter, dragged by its top strip; for the log, the chosen level.
#pragma once

#include <string>

#include "shell/app/dialog_window.h"
#include "shell/level_grid_form.h"

namespace qs::shell::app {

class LevelGridWindow : public DialogWindow {
 public:
  LevelGridWindow(WindowKit& kit, TFormLevels& form, platform::ShapedWindow& main);

  static bool InDragStrip(int x, int y) { return x > 10 && x < TFormLevels::kWidth - 6 && y > 10 && y < 28; }

 protected:
  void Opened() override;
  void PaintControls(platform::Canvas& canvas) override;
  void SurfaceMouseDown(platform::MouseButton button, int x, int y) override;

 private:
  TFormLevels& form_;
  int logged_ = -2;  // the chosen item last written to the log
};

}  // namespace qs::shell::app
