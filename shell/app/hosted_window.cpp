// A game window around its form and control host.
#include "shell/app/hosted_window.h"

#include "base/app_paths.h"
#include "platform/image_loader.h"
#include "platform/window_shape.h"
#include "shell/app/desktop_services.h"

namespace qs::shell::app {

// The window takes its caption, client size and screen place from the form, and the scale from the
// kit. The chrome canvas is made at the client size, and the hint box's font is 11 units turned to
// screen pixels.
HostedWindow::HostedWindow(WindowKit& kit, TForm& form, bool opengl)
    : platform::ShapedWindow(kit.app.Windows(), form.Caption, form.ClientWidth, form.ClientHeight, form.Left,
                             form.Top, opengl, kit.scale),
      kit_(kit),
      form_(form),
      chrome_(form.ClientWidth, form.ClientHeight),
      tooltip_(kit.fonts.Get("MS Sans Serif", kit.scale.ToScreen(11))) {}

HostedWindow::~HostedWindow() = default;

std::string HostedWindow::LoadPanel(const std::string& data_path) {
  // The path is taken relative to the kit's app folder. When the picture fails to load, the
  // loader's error text is returned and the old background stays.
  platform::ImageLoadResult loaded = platform::LoadImageFile(DataPath(kit_.app_dir, data_path));
  if (!loaded.image) return loaded.error;
  panel_.emplace(form_.ClientWidth, form_.ClientHeight);
  // Grey is filled first, so a picture smaller than the client area leaves grey at its right and
  // bottom.
  panel_->Fill(platform::Rgb{64, 64, 64});
  panel_->Copy(platform::Canvas(*loaded.image), 0, 0);
  // Marks the host as changed, so the next unforced Repaint draws the new background.
  form_.Host.Invalidate();
  return {};
}

void HostedWindow::SetPanel(platform::Canvas panel) {
  panel_.emplace(std::move(panel));
  form_.Host.Invalidate();
}

void HostedWindow::RebuildShape() {
  platform::WindowShape shape(form_.ClientWidth, form_.ClientHeight);
  shape.AddPolygon(form_.Outline == OutlineKind::Main ? platform::MainWindowOutline()
                                                      : platform::DialogOutline(form_.OutlineBottom, form_.ClientWidth));
  // Every control's rectangle is added, visible or not, so the window keeps those areas in its
  // shape even where they lie outside the outline.
  for (const controls::TControl* c : form_.Host.Controls()) {
    shape.AddRect(platform::Rect{c->Left, c->Top, c->Width, c->Height});
  }
  SetShape(shape);
}

void HostedWindow::Repaint(bool force) {
  // Unforced, a drawing happens only when the host or the window itself reports a change.
  // OnExposed forces one.
  if (!force && !form_.Host.NeedsRepaint() && !Stale()) return;
  controls::ControlHost& host = form_.Host;
  host.PreparePaint();
  // Later layers cover earlier ones: grey, then the background, the controls' painters, the
  // window's own drawing, an open popup, and last the overlay.
  chrome_.Fill(platform::Rgb{64, 64, 64});
  if (panel_) chrome_.Copy(*panel_, 0, 0);
  for (const controls::TControl* c : host.Controls()) {
    if (!c->Visible) continue;
    // A control with no registered painter is not drawn.
    if (ControlPainter* p = kit_.painters.For(*c)) p->Paint(*c, chrome_);
  }
  PaintControls(chrome_);
  if (const controls::TControl* popup = host.Popup()) {
    if (ControlPainter* p = kit_.painters.For(*popup)) p->PaintPopup(*popup, chrome_);
  }
  PaintOverlay(chrome_);
  host.Painted();
  PresentChrome();
}

void HostedWindow::Idle() {
  // A window that follows the pointer sees no motion of its own: the pointer keeps its
  // place in the window, so the drag is followed here too.
  if (Dragging()) DragMove(0, 0);
  // Once the pointer is in another window, the host drops its hover and the hint box is given an
  // empty hint.
  if (SDL_GetMouseFocus() != Handle()) {  // the pointer has left the window
    form_.Host.MouseLeft();
    tooltip_.Hover("", 0, 0, kit_.services.Clock().TickCount());
  }
  // Updating here lets the hint's delay run out even when no events arrive.
  tooltip_.Update(kit_.services.Clock().TickCount());
}

void HostedWindow::OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) {
  tooltip_.Suppress();
  // The host gets the press first. Only a press that no control took reaches the window's surface
  // handler.
  if (!form_.Host.MouseDown(button, shift, x, y)) SurfaceMouseDown(button, x, y);
  Repaint();
}

void HostedWindow::OnMouseMove(const platform::ShiftState& shift, int x, int y) {
  DragMove(x, y);
  form_.Host.MouseMove(shift, x, y);
  int wx = 0, wy = 0;
  ScreenPosition(wx, wy);
  // The hint is placed in screen pixels: the window's position plus the scaled point. At scale 2,
  // a window at (100, 50) and x = 10 put it at x = 120.
  tooltip_.Hover(form_.Host.HintAt(x, y), wx + Scale().ToScreen(x), wy + Scale().ToScreen(y),
                 kit_.services.Clock().TickCount());
  Repaint();
}

void HostedWindow::OnMouseUp(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) {
  // The drag ends before the host sees the release, so the window is not moved further after that.
  DragEnd();
  form_.Host.MouseUp(button, shift, x, y);
  Repaint();
}

void HostedWindow::OnMouseWheel(int steps) {
  form_.Host.MouseWheel(steps);
  Repaint();
}

void HostedWindow::OnKeyDown(const platform::KeyPress& key) {
  form_.Host.KeyDown(key);
  Repaint();
}

void HostedWindow::OnTextInput(const std::string& text) {
  form_.Host.TextInput(text);
  Repaint();
}

}  // namespace qs::shell::app
