// The main window on screen: the shaped 559 × 499 window whose background picture and
// controls are drawn as one texture, redrawn only when a control changed, and the 3D
// view drawn into its offscreen target at (13, 43) and copied into the window. It runs
// the game's 60 Hz ticks, draws nothing while minimised or hidden, and sleeps until
// the next tick or event instead of spinning. At a window scale the texture is
// stretched over the larger window and the 3D view drawn at its larger size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/sdl/mixer_device.h"
#include "platform/frame_clock.h"
#include "platform/shaped_window_gl.h"
#include "glkit/offscreen_target.h"
#include "scene/gl/scene_renderer.h"
#include "shell/app/hosted_window.h"
#include "shell/main_form.h"
#include "shell/view_pace.h"

namespace qs::shell::app {

class MainWindow : public HostedWindow {
 public:
  // Opens the window hidden; its OpenGL context is current afterwards. Errors of the
  // 3D view's files are told after the frame that met them.
  MainWindow(WindowKit& kit, TForm1& form);
  ~MainWindow() override;

  // Shows the window at the form's place.
  void Open();
  // One turn of the main loop: the ticks that fell due, then a drawing when the window
  // is shown, then a wait for the next tick or event, all on the services' clock.
  void Frame();
  // Draws the whole window now (chrome, 3D view, copy) and shows it.
  void Render();
  // Draws only the 3D view into its offscreen target, which stays bound.
  void RenderView();
  glkit::OffscreenTarget& ViewTarget() { return *view_target_; }
  scene::gl::SceneRenderer& Renderer() { return *renderer_; }
  // Whether the window is minimised or hidden, when nothing is drawn.
  bool Concealed() const;
  // How many times the whole window and the 3D view have been drawn.
  uint64_t Renders() const { return renders_; }
  // When the last drawing was handed to the display (seconds on the services' clock).
  double LastShownSeconds() const { return last_shown_; }

  void OnCloseRequested() override;
  // The end of a song, pushed by the mixer; also delivered while a dialog is modal.
  void OnUserEvent(const SDL_UserEvent& event) override;
  // The mixer whose songs end here.
  void SetMusicOutput(audio::MixerDevice* mixer);
  void OnExposed() override { exposed_ = true; }
  // Draws a bar of a long task's progress over the title plate at once; a `done` below
  // 0 takes it away at the next frame.
  void ShowProgress(const std::string& what, double done);
  void OnFocusGained() override;
  void OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;
  void OnMouseMove(const platform::ShiftState& shift, int x, int y) override;
  void OnMouseWheel(int steps) override;
  void OnKeyDown(const platform::KeyPress& key) override;

 protected:
  void SurfaceMouseDown(platform::MouseButton button, int x, int y) override;
  void PresentChrome() override;
  void PaintOverlay(platform::Canvas& canvas) override;

 private:
  void SyncPlace();
  // Gives freed heap memory back when a load has just ended.
  void TrimAfterLoads();
  void ShowViewErrors();
  // Tells the log how many ticks each walk took; `walked`: the worker was walking
  // when the tick began.
  void CountWalkTicks(bool walked);

  TForm1& form1_;
  std::unique_ptr<platform::CanvasQuad> chrome_quad_;
  std::unique_ptr<glkit::OffscreenTarget> view_target_;
  std::unique_ptr<scene::gl::SceneRenderer> renderer_;
  std::vector<std::string> view_errors_;
  platform::FrameClock clock_;
  uint64_t modal_count_ = 0;
  uint64_t renders_ = 0;
  double last_shown_ = 0.0;
  bool exposed_ = true;
  std::string progress_what_;  // the long task under way
  double progress_done_ = -1;  // its share done; below 0: no bar
  bool chrome_changed_ = false;  // the chrome was painted again since the last frame shown
  int walk_ticks_ = 0;
  ViewPace pace_;
  struct BoardShown {
    int32_t level = 0;
    int32_t mode = 0;
    bool operator==(const BoardShown&) const = default;
  };
  BoardShown board_shown_;
  // Frames from a load to the trim after it (the start-up board's skin is applied
  // after the first frame, so its pictures are read in the frames after it).
  static constexpr uint64_t kTrimAfterRenders = 30;
  uint64_t trim_at_render_ = kTrimAfterRenders;
  audio::MixerDevice* mixer_ = nullptr;
};

}  // namespace qs::shell::app
