// The main window's real window.
#include "shell/app/main_window.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/application.h"
#include "platform/heap_trim.h"
#include "platform/image_loader.h"
#include "shell/app/desktop_services.h"
#include "shell/app/test_lines.h"

namespace qs::shell::app {

namespace {

bool InMainStrip(int x, int y) { return x > 10 && x < 285 && y > 10 && y < 30; }

}  // namespace

MainWindow::MainWindow(WindowKit& kit, TForm1& form)
    : HostedWindow(kit, form, true), form1_(form), clock_(kit.services.Clock().Seconds()) {
  MakeCurrent();
  chrome_quad_ = std::make_unique<platform::CanvasQuad>();
  chrome_quad_->SetSmooth(!Scale().Whole());
  // The 3D view is drawn at the size it takes on the screen.
  view_target_ = std::make_unique<glkit::OffscreenTarget>(Scale().ToScreen(TForm1::kViewerWidth),
                                                          Scale().ToScreen(TForm1::kViewerHeight));
  renderer_ = std::make_unique<scene::gl::SceneRenderer>(
      platform::LoadImageFile,
      [this](const std::string& message) { view_errors_.push_back(message); });
  SetDragStrip(&InMainStrip);
  form1_.OnCaption = [this](const std::string& caption) { SDL_SetWindowTitle(Handle(), caption.c_str()); };
}

MainWindow::~MainWindow() {
  form1_.OnCaption = nullptr;
  MakeCurrent();  // the GL objects go with the context that made them
  renderer_.reset();
  view_target_.reset();
  chrome_quad_.reset();
}

void MainWindow::Open() {
  MoveTo(form1_.Left, form1_.Top);
  Show();
  Raise();
  SDL_SetWindowInputFocus(Handle());
  Render();
  clock_ = platform::FrameClock(kit_.services.Clock().Seconds());
}

void MainWindow::SyncPlace() {
  if (!Visible()) return;
  Position(form1_.Left, form1_.Top);
}

bool MainWindow::Concealed() const {
  const uint32_t flags = SDL_GetWindowFlags(Handle());
  return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0 || (flags & SDL_WINDOW_SHOWN) == 0;
}

void MainWindow::Frame() {
  SyncPlace();
  if (kit_.services.ModalCount() != modal_count_) {  // the frame loop stood still meanwhile
    modal_count_ = kit_.services.ModalCount();
    clock_ = platform::FrameClock(kit_.services.Clock().Seconds());
  }
  const double now = kit_.services.Clock().Seconds();
  const int ticks = clock_.Advance(now);
  bool draw_view = false;
  for (int i = 0; i < ticks && !kit_.app.QuitRequested(); ++i) {
    const bool walking = form1_.State().Walking;
    const bool moved = walking || form1_.State().BoxMoving;  // this tick ends or goes on with a step
    form1_.Tick();
    CountWalkTicks(walking);
    if (pace_.DrawAfterTick(moved || form1_.State().Walking || form1_.State().BoxMoving, now)) draw_view = true;
  }
  if (kit_.app.QuitRequested()) return;
  if (Concealed()) {
    OnConcealed();  // whether or not the window manager said so
  } else {
    Idle();
    if (draw_view || exposed_ || form_.Host.NeedsRepaint()) Render();
  }
  ShowViewErrors();
  // Hidden or minimised, the game wakes for every fourth tick and runs the ticks due
  // together: the same game time at a quarter of the wake-ups. Shown but idle, it wakes
  // for the ticks that are drawn. Any event wakes it at once.
  const double later = kit_.services.Clock().Seconds();
  const bool moving = form1_.State().Walking || form1_.State().BoxMoving;
  const int ticks_ahead = Concealed() ? 4 : pace_.TicksToNextDraw(moving, later);
  kit_.services.Clock().WaitForEvent(clock_.SecondsToNextTick(later) +
                                     (ticks_ahead - 1) * platform::FrameClock::kTickSeconds);
}

void MainWindow::CountWalkTicks(bool walked) {
  if (walked) ++walk_ticks_;
  if (!form1_.State().Walking && walk_ticks_ > 0) {
    // This tick snapped the worker onto its cell.
    TestLine("walk " + std::to_string(walk_ticks_) + " ticks");
    walk_ticks_ = 0;
  }
}

void MainWindow::ShowProgress(const std::string& what, double done) {
  progress_what_ = what;
  progress_done_ = done;
  exposed_ = true;  // the chrome is painted again with the bar, or without it
  if (done >= 0 && Visible()) Render();
}

void MainWindow::PaintOverlay(platform::Canvas& canvas) {
  if (progress_done_ < 0) return;
  // Over the title plate: the plate's dark brown, the share done in bronze, the task's
  // words and its percentage in the plate's light letters.
  const platform::Rect plate{14, 12, 266, 17};
  canvas.FillRect(plate, platform::Rgb{36, 27, 20});
  const int filled = static_cast<int>(plate.w * std::clamp(progress_done_, 0.0, 1.0));
  canvas.FillRect(platform::Rect{plate.x, plate.y, filled, plate.h}, platform::Rgb{122, 88, 40});
  canvas.FrameRect(plate, platform::Rgb{150, 120, 70});
  const platform::TextFont& font = kit_.fonts.Get("sans-serif", 11);
  const std::string text = progress_what_ + " " + std::to_string(static_cast<int>(progress_done_ * 100 + 0.5)) + " %";
  canvas.DrawText(font, text, plate.x + 6, plate.y + (plate.h - font.LineHeight()) / 2, platform::Rgb{235, 222, 190});
}

void MainWindow::PresentChrome() {
  MakeCurrent();
  chrome_quad_->Upload(Chrome());
  chrome_changed_ = true;
}

void MainWindow::RenderView() {
  MakeCurrent();
  view_target_->Bind();
  glViewport(0, 0, view_target_->Width(), view_target_->Height());
  renderer_->Render(form1_.Scene().Root(), *form1_.Scene().GLCamera1, view_target_->Width(),
                    view_target_->Height(), static_cast<float>(Scale().Factor()));
}

void MainWindow::Render() {
  MakeCurrent();
  const bool whole = exposed_;
  Repaint(exposed_);
  exposed_ = false;
  RenderView();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The chrome is stretched over the window at its scale; the view is drawn at that size.
  const int width = ScreenWidth(), height = ScreenHeight();
  const int left = Scale().ToScreen(TForm1::kViewerLeft);
  const int bottom = height - Scale().ToScreen(TForm1::kViewerTop) - view_target_->Height();
  if (whole || chrome_changed_ || !PresentsByCopy()) {
    // The view covers its part of the window, so the chrome is drawn only around it.
    chrome_quad_->DrawAround(width, height, left, bottom, view_target_->Width(), view_target_->Height());
    view_target_->BlitToWindow(left, bottom);
    glViewport(0, 0, width, height);
    SwapBuffers();
    chrome_changed_ = false;
  } else {
    // The window still shows the last frame: only what the view drew again goes out.
    const scene::gl::PixelRect part = renderer_->LastFrame().drawn;
    if (!part.Empty()) {
      const int part_width = part.right - part.left, part_height = part.top - part.bottom;
      view_target_->BlitPartToWindow(left, bottom, part.left, part.bottom, part_width, part_height);
      PresentPart(left + part.left, bottom + part.bottom, part_width, part_height);
    }
  }
  last_shown_ = kit_.services.Clock().Seconds();
  ++renders_;
  TrimAfterLoads();
}

void MainWindow::TrimAfterLoads() {
  // Some frames after the start, after a board of another level or mode and after
  // textures were let go of, the heap has freed what the loads needed only for a
  // moment. The trim walks the whole heap, so it waits for frames of an idle room
  // rather than holding up the new board's first frame.
  const BoardShown shown{form1_.State().CurrentLevel, form1_.State().GameMode};
  if (shown != board_shown_ || renderer_->LastFrame().dropped_textures > 0) {
    trim_at_render_ = renders_ + kTrimAfterRenders;
  }
  board_shown_ = shown;
  if (renders_ == trim_at_render_) platform::ReturnFreeHeapMemory();
}

void MainWindow::ShowViewErrors() {
  // Shown after the frame, never in the middle of drawing.
  std::vector<std::string> errors;
  errors.swap(view_errors_);
  for (const std::string& e : errors) kit_.services.ShowViewError(e);
}

void MainWindow::SetMusicOutput(audio::MixerDevice* mixer) {
  mixer_ = mixer;
  if (mixer_ != nullptr) mixer_->SetSongEndTarget(WindowId());
}

void MainWindow::OnUserEvent(const SDL_UserEvent& event) {
  if (mixer_ != nullptr && mixer_->IsSongEnd(event.type)) form1_.SongEnded();
}

void MainWindow::OnCloseRequested() { kit_.services.CloseMainWindow(); }

void MainWindow::OnFocusGained() {
  // A click on the main window while a dialog is shown gives the focus to the dialog.
  kit_.services.FocusModalDialog();
}

void MainWindow::OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) {
  pace_.Input(kit_.services.Clock().Seconds());
  HostedWindow::OnMouseDown(button, shift, x, y);
}

void MainWindow::OnMouseMove(const platform::ShiftState& shift, int x, int y) {
  pace_.Input(kit_.services.Clock().Seconds());
  HostedWindow::OnMouseMove(shift, x, y);
}

void MainWindow::OnMouseWheel(int steps) {
  pace_.Input(kit_.services.Clock().Seconds());
  HostedWindow::OnMouseWheel(steps);
}

void MainWindow::OnKeyDown(const platform::KeyPress& key) {
  pace_.Input(kit_.services.Clock().Seconds());
  HostedWindow::OnKeyDown(key);
}

void MainWindow::SurfaceMouseDown(platform::MouseButton button, int x, int y) {
  SyncPlace();
  // A left press in the strip never gets here: the window manager moves the window.
  if (form1_.FormMouseDown(button, x, y) == SurfacePressAction::StartDrag) StartDrag(x, y);
}

}  // namespace qs::shell::app
