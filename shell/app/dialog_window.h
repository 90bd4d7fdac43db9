// What the game's dialog windows share: a shaped window of the dialog's client size
// with its background picture, cut to the dialog outline united with every control's
// rectangle, picture buttons under the mouse, and a modal showing at the dialog's
// place above the main window, which takes no input meanwhile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/picture_button_painter.h"
#include "platform/shaped_window.h"
#include "platform/text_font.h"
#include "platform/tooltip.h"
#include "shell/app/control_glue.h"
#include "shell/app/desktop_services.h"
#include "shell/dialog.h"

namespace qs::shell::app {

// What every window of the game draws with.
struct WindowKit {
  platform::Application& app;
  DesktopServices& services;
  platform::FontCache& fonts;
  platform::PictureStore& pictures;
  platform::PictureButtonPainter& painter;
  std::string app_dir;
};

class DialogWindow : public platform::ShapedWindow, public ModalHost {
 public:
  // `picture` is the background's data path; `outline_height` the outline's bottom.
  DialogWindow(WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main, const std::string& picture,
               int outline_height, std::vector<controls::TWispButton*> buttons,
               std::vector<const controls::TControl*> controls);
  ~DialogWindow() override;

  void RunModal() override;
  // Draws the dialog now.
  void Paint();

  void OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;
  void OnMouseMove(const platform::ShiftState& shift, int x, int y) override;
  void OnMouseUp(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;
  void OnCloseRequested() override { dialog_.Close(); }
  void OnExposed() override { Paint(); }

 protected:
  // Draws the dialog's own controls over the background.
  virtual void PaintControls(platform::Canvas& canvas) = 0;
  // Draws what lies over the buttons too (an open list).
  virtual void PaintOverlay(platform::Canvas&) {}
  // A press on the dialog's surface outside every button.
  virtual void SurfaceMouseDown(platform::MouseButton button, int x, int y) {}
  // Called as the dialog is shown.
  virtual void Opened() {}
  // Whether something the dialog shows has changed since it was last painted.
  virtual bool Stale() const { return false; }

  WindowKit& kit_;
  TDialog& dialog_;

 private:
  platform::ShapedWindow& main_;
  std::optional<platform::Canvas> panel_buffer_;
  ButtonMouse mouse_;
  std::vector<controls::TWispButton*> buttons_;
  std::vector<const controls::TControl*> controls_;
  platform::Tooltip tooltip_;
};

}  // namespace qs::shell::app
