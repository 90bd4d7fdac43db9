// Input, ticks and drawing of the game's window.
#include "shell/app/game_window_view.h"

#include <SDL.h>

#include <cmath>

#include "game/app_paths.h"
#include "platform/event_keys.h"
#include "shell/app/mouse_translation.h"
#include "shell/settings_file.h"

namespace qs::shell::app {

// services_ takes Handle(), which is valid because the GlWindow base is built first. The window is
// always created hidden and shown only after start-up, unless the caller asked for it hidden.
GameWindowView::GameWindowView(platform::Application& app, const std::string& app_dir, uint32_t flags)
    : platform::GlWindow("Quarrystep", kViewWidth, kViewHeight, flags | SDL_WINDOW_HIDDEN),
      app_(app),
      services_(Handle(), [this] { Close(); }),
      clock_(platform::Application::Seconds()) {
  app_.Windows().Add(*this);
  // Renderer errors are queued here rather than shown during drawing.
  renderer_ = std::make_unique<scene::gl::SceneRenderer>(
      [this](const std::string& message) { queued_errors_.push_back(message); });
  form_ = std::make_unique<TForm1>(services_, app_dir);
  form_->FormCreate();
  form_->CreateDialogs();
  // The options dialog read the settings as it was created.
  const std::string settings_path = DataPath(app_dir, kSettingsFile);
  form_->StoreSong = [settings_path](int song) { WriteSong(settings_path, song); };
  form_->FormResize(kViewWidth);
  if ((flags & SDL_WINDOW_HIDDEN) == 0) Show();
  form_->FormActivate();
  // Restarting the clock here keeps the time spent in start-up from turning into a burst of ticks
  // on the first frame.
  clock_ = platform::FrameClock(platform::Application::Seconds());
}

GameWindowView::~GameWindowView() {
  // The context is made current before the renderer is destroyed, so its GL objects are deleted in
  // their own context.
  MakeCurrent();
  renderer_.reset();  // GL objects go while their context is current
  form_.reset();
  app_.Windows().Remove(*this);
}

void GameWindowView::Frame() {
  const int ticks = clock_.Advance(platform::Application::Seconds());
  // Stops as soon as a tick closes the window, and the frame then returns without drawing.
  for (int i = 0; i < ticks && !closed_; ++i) form_->Tick();
  if (closed_) return;
  int width = 0, height = 0;
  DrawableSize(width, height);
  MakeCurrent();
  Draw(width, height);
  SwapBuffers();
  ShowQueuedErrors();
  if (!VsyncOn()) {
    // No vsync to pace us: wait for the next tick instead of spinning.
    const double wait = clock_.SecondsToNextTick(platform::Application::Seconds());
    // Waits only when more than 1 ms remains, rounding down so it never oversleeps: 0.0157 s
    // becomes 15 ms.
    if (wait > 0.001) SDL_Delay(static_cast<uint32_t>(std::floor(wait * 1000.0)));
  }
}

void GameWindowView::Draw(int width, int height) {
  renderer_->Render(form_->Scene().Root(), *form_->Scene().GLCamera1, width, height);
}

void GameWindowView::ShowQueuedErrors() {
  // Shown after the frame, never in the middle of drawing.
  std::vector<std::string> errors;
  // The swap empties the queue before any box is shown. Messages pushed while a box is up wait for
  // the next frame instead of changing the vector being walked.
  errors.swap(queued_errors_);
  for (const std::string& e : errors) services_.ShowErrorBox(e);
}

void GameWindowView::OnKeyDown(const platform::KeyPress& key) {
  const int vk = platform::VirtualKeyFromSdl(key.key);
  // Keys with no virtual-key mapping come back as 0 and are dropped.
  if (vk != 0) form_->FormKeyDown(vk);
}

void GameWindowView::OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) {
  form_->GLSceneViewer1MouseDown(ToFormButton(button), ToSceneShift(shift), x, y);
}

void GameWindowView::OnMouseMove(const platform::ShiftState& shift, int x, int y) {
  form_->GLSceneViewer1MouseMove(ToSceneShift(shift), x, y);
}

void GameWindowView::OnCloseRequested() { Close(); }

void GameWindowView::Close() {
  // Only the first call runs FormClose and Quit, whether it comes from OnCloseRequested or from
  // the close callback in services_.
  if (closed_) return;
  closed_ = true;
  form_->FormClose();
  app_.Quit();
}

}  // namespace qs::shell::app
