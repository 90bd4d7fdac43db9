// The game's window for now: one plain window holding the 3D view at its designed
// size, 433 x 442. It feeds keys and the view's mouse to the main window's logic,
// runs its 60 Hz ticks from a frame clock, and draws the scene once per display frame.
// (The shaped main window with its button column replaces the plain frame later.)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/frame_clock.h"
#include "platform/gl_window.h"
#include "scene/gl/scene_renderer.h"
#include "shell/app/game_window_services.h"
#include "shell/main_form.h"

namespace qs::shell::app {

class GameWindowView : public platform::GlWindow {
 public:
  static constexpr int kViewWidth = TForm1::kViewerWidth;
  static constexpr int kViewHeight = TForm1::kViewerHeight;

  // Opens the window, runs the main window's start-up and its first activation.
  // `app_dir` is the data folder (the working directory at start-up).
  GameWindowView(platform::Application& app, const std::string& app_dir, uint32_t flags = 0);
  ~GameWindowView() override;

  // One display frame: the ticks that fell due, then one drawing, then the swap.
  void Frame();
  // Draws the current scene into the bound framebuffer without ticking.
  void Draw(int width, int height);

  TForm1& Form() { return *form_; }
  scene::gl::SceneRenderer& Renderer() { return *renderer_; }

  void OnKeyDown(const platform::KeyPress& key) override;
  void OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) override;
  void OnMouseMove(const platform::ShiftState& shift, int x, int y) override;
  void OnCloseRequested() override;

 private:
  void Close();
  void ShowQueuedErrors();

  platform::Application& app_;
  GameWindowServices services_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<scene::gl::SceneRenderer> renderer_;
  std::vector<std::string> queued_errors_;
  platform::FrameClock clock_;
  bool closed_ = false;
};

}  // namespace qs::shell::app
