// A real window of the game around its form: the form's background picture and
// outline, its controls drawn by their painters whenever the control host says
// something changed, the mouse, keys and typed text handed to the host, presses on
// the window's own surface, the hint box, and drags the window follows itself.
#pragma once

#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/pixel_scale.h"
#include "platform/shaped_window.h"
#include "platform/text_font.h"
#include "platform/tooltip.h"
#include "shell/app/control_painters.h"
#include "shell/form.h"

namespace qs::shell::app {

class DesktopServices;

// What every window of the game draws with.
struct WindowKit {
  platform::Application& app;
  DesktopServices& services;
  platform::FontCache& fonts;
  painters::PictureStore& pictures;
  PainterSet& painters;
  std::string app_dir;
  // Every window is shown at this scale: drawn and hit-tested in its own pixels.
  platform::PixelScale scale = platform::PixelScale();
};

class HostedWindow : public platform::ShapedWindow {
 public:
  HostedWindow(WindowKit& kit, TForm& form, bool opengl);
  ~HostedWindow() override;

  TForm& Form() { return form_; }
  // The background: the picture's top-left part at the client size. Returns the
  // error box's text (the system's reason and the path) or "" when it loaded.
  virtual std::string LoadPanel(const std::string& data_path);
  // The outline united with every control's rectangle, visible or not.
  void RebuildShape();
  // Draws the window when a control changed since the last drawing, or when forced.
  void Repaint(bool force = false);
  // The picture of background and controls as last drawn.
  const platform::Canvas& Chrome() const { return chrome_; }
  // Between events: the hint box, and leaving when the pointer went elsewhere.
  void Idle();
  // Whether a hint box is on the screen.
  bool HintShowing() const { return tooltip_.Showing(); }

  void OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;
  void OnMouseMove(const platform::ShiftState& shift, int x, int y) override;
  void OnMouseUp(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;
  void OnMouseWheel(int steps) override;
  void OnKeyDown(const platform::KeyPress& key) override;
  void OnTextInput(const std::string& text) override;
  void OnExposed() override { Repaint(true); }
  // Minimised, hidden or left for another window: the hint box goes, and shows again
  // only once the pointer has moved to another control.
  void OnFocusLost() override { tooltip_.Suppress(); }
  void OnConcealed() override { tooltip_.Suppress(); }

 protected:
  // A press on the window's own surface, outside every control that takes the mouse.
  virtual void SurfaceMouseDown(platform::MouseButton /*button*/, int /*x*/, int /*y*/) {}
  // Shows the newly drawn chrome.
  virtual void PresentChrome() { Present(chrome_); }
  // Draws what a window draws itself after the host's controls, and what lies over
  // every control (an open list).
  virtual void PaintControls(platform::Canvas&) {}
  virtual void PaintOverlay(platform::Canvas&) {}
  // Whether something the window draws itself has changed since it was last drawn.
  virtual bool Stale() const { return false; }

  // The background from now on.
  void SetPanel(platform::Canvas panel);

  WindowKit& kit_;
  TForm& form_;

 private:
  std::optional<platform::Canvas> panel_;
  platform::Canvas chrome_;
  platform::Tooltip tooltip_;
};

}  // namespace qs::shell::app
