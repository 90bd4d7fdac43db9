// The main window on screen: the shaped 559 × 499 window with its background picture
// and button column drawn as one texture, the 3D view drawn into its rectangle at
// (13, 43), the mouse routed to the buttons, the level number, the view and the drag
// strip, keys to the main window's key handler, and the 60 Hz ticks of the game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/sdl/mixer_device.h"
#include "glkit/offscreen_target.h"
#include "platform/frame_clock.h"
#include "platform/shaped_window.h"
#include "platform/shaped_window_gl.h"
#include "platform/tooltip.h"
#include "shell/app/control_glue.h"
#include "shell/app/dialog_window.h"
#include "shell/main_form.h"

namespace qs::shell::app {

class MainWindow : public platform::ShapedWindow {
 public:
  // Draws the 3D view into the bound framebuffer, which is the view's size.
  using ViewDrawer = std::function<void(int width, int height)>;

  // Opens the window hidden; its OpenGL context is current afterwards.
  MainWindow(WindowKit& kit, TForm1& form);
  ~MainWindow() override;

  // After the main window's start-up: the background picture, the shape, the place.
  void Dress();
  void SetViewDrawer(ViewDrawer drawer) { draw_view_ = std::move(drawer); }
  // Shows the window and runs the first activation.
  void Open();

  // One display frame: the ticks that fell due, then one drawing.
  void Frame();
  // Draws the window as it stands, without ticking.
  void Render();

  void OnKeyDown(const platform::KeyPress& key) override;
  void OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;
  void OnMouseMove(const platform::ShiftState& shift, int x, int y) override;
  void OnMouseUp(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;
  void OnCloseRequested() override { kit_.services.CloseMainWindow(); }
  // The end of a song, pushed by the mixer; also delivered while a dialog is modal.
  void OnUserEvent(const SDL_UserEvent& event) override;
  // The mixer whose songs end here.
  void SetMusicOutput(audio::MixerDevice* mixer);
  void OnExposed() override { Render(); }

 private:
  bool InViewer(int x, int y) const;
  // Keeps the form's idea of its place in step with the window's.
  void SyncPlace();
  // Draws the background, buttons and labels when any of them changed.
  void ComposeChrome();
  std::string ChromeSignature();
  // Tells the log how many ticks each walk took; `walked`: the worker was walking
  // when the tick began.
  void CountWalkTicks(bool walked);

  WindowKit& kit_;
  TForm1& form_;
  ButtonMouse mouse_;
  platform::Tooltip tooltip_;
  std::optional<platform::Canvas> panel_buffer_;
  std::unique_ptr<platform::CanvasQuad> chrome_quad_;
  std::unique_ptr<glkit::OffscreenTarget> view_target_;
  std::string chrome_signature_;
  ViewDrawer draw_view_;
  platform::FrameClock clock_;
  uint64_t modal_count_ = 0;
  bool label_pressed_ = false;
  bool viewer_pressed_ = false;
  int walk_ticks_ = 0;
  audio::MixerDevice* mixer_ = nullptr;
};

// Program run: SDL, the four windows with the 3D view, start-up, the event loop and
// shutdown. `app_dir` is the data folder. Returns the process's exit status.
int RunQuarrystep(const std::string& app_dir);

}  // namespace qs::shell::app
