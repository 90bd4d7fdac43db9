// The shared part of the game's dialog windows.
#include "shell/app/dialog_window.h"

#include <cstdio>

#include "game/app_paths.h"
#include "platform/image_loader.h"
#include "platform/modal_loop.h"

namespace qs::shell::app {

DialogWindow::DialogWindow(WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main, const std::string& picture,
                           int outline_height, std::vector<controls::TWispButton*> buttons,
                           std::vector<const controls::TControl*> controls)
    : platform::ShapedWindow(kit.app.Windows(), dialog.Caption, dialog.ClientWidth, dialog.ClientHeight,
                             dialog.Left, dialog.Top, false),
      kit_(kit),
      dialog_(dialog),
      main_(main),
      mouse_(buttons),
      buttons_(std::move(buttons)),
      controls_(std::move(controls)),
      tooltip_(kit.fonts.Get("MS Sans Serif", 11)) {
  kit_.services.AddDialog(dialog_, *this);
  // Background: the picture's top-left part at the client size. A missing picture is
  // reported and the dialog stays unshaped.
  platform::ImageLoadResult loaded = platform::LoadImageFile(DataPath(kit_.app_dir, picture));
  if (!loaded.image) {
    kit_.services.ShowErrorBox(loaded.error);
    return;
  }
  panel_buffer_.emplace(dialog.ClientWidth, dialog.ClientHeight);
  panel_buffer_->Fill(platform::Rgb{64, 64, 64});
  panel_buffer_->Copy(platform::Canvas(*loaded.image), 0, 0);
  platform::WindowShape shape(dialog.ClientWidth, dialog.ClientHeight);
  shape.AddPolygon(platform::DialogOutline(outline_height));
  for (const controls::TControl* c : controls_) shape.AddRect(platform::Rect{c->Left, c->Top, c->Width, c->Height});
  SetShape(shape);
}

DialogWindow::~DialogWindow() { kit_.services.RemoveDialog(dialog_); }

void DialogWindow::RunModal() {
  MoveTo(dialog_.Left, dialog_.Top);
  SDL_SetWindowModalFor(Handle(), main_.Handle());
  Opened();
  Show();
  Raise();
  SDL_SetWindowInputFocus(Handle());
  Paint();
  std::printf("dialog %s\n", dialog_.Caption.c_str());
  std::fflush(stdout);
  {
    platform::ModalLoop loop(kit_.app, {&main_});
    loop.Run([this] { return !dialog_.Visible; },
             [this] {
               if (SDL_GetMouseFocus() != Handle()) {  // the pointer has left the dialog
                 mouse_.Move(-1, -1);
                 tooltip_.Hover("", 0, 0, platform::Application::TickCount());
               }
               tooltip_.Update(platform::Application::TickCount());
               bool repaint = Stale();
               for (controls::TWispButton* b : buttons_) repaint = repaint || b->NeedsRepaint();
               if (repaint) Paint();
             });
  }
  tooltip_.Hide();
  Hide();
  main_.Raise();
  SDL_SetWindowInputFocus(main_.Handle());
}

void DialogWindow::Paint() {
  platform::Canvas canvas(dialog_.ClientWidth, dialog_.ClientHeight);
  canvas.Fill(platform::Rgb{64, 64, 64});
  if (panel_buffer_) canvas.Copy(*panel_buffer_, 0, 0);
  PaintControls(canvas);
  for (controls::TWispButton* b : buttons_) kit_.painter.Paint(*b, canvas);
  PaintOverlay(canvas);
  Present(canvas);
}

void DialogWindow::OnMouseDown(platform::MouseButton button, const platform::ShiftState&, int x, int y) {
  tooltip_.Suppress();
  if (!mouse_.Down(button, x, y)) SurfaceMouseDown(button, x, y);
  Paint();
}

void DialogWindow::OnMouseMove(const platform::ShiftState&, int x, int y) {
  DragMove(x, y);
  mouse_.Move(x, y);
  int wx = 0, wy = 0;
  Position(wx, wy);
  tooltip_.Hover(HintAt(controls_, x, y), wx + x, wy + y, platform::Application::TickCount());
}

void DialogWindow::OnMouseUp(platform::MouseButton button, const platform::ShiftState&, int x, int y) {
  DragEnd();
  mouse_.Up(button, x, y);
  if (dialog_.Visible) Paint();
}

}  // namespace qs::shell::app
