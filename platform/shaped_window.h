// A borderless window cut to a shape, painted from a canvas, moved by dragging a
// strip of its own surface (the window manager moves it for a left press; other
// buttons move it here), placed by its own position (never at x or y 0, where a
// shaped window would be left off screen). With `opengl` it carries an OpenGL 3.3
// core context like the game's view; otherwise it shows a canvas directly. At a
// scale, the window keeps its own pixels: sizes, places, the shape and the canvas are
// scaled on the way to the screen and the pointer's positions on the way back.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/copy_present.h"
#include "platform/event_dispatch.h"
#include "platform/pixel_scale.h"
#include "platform/window.h"
#include "platform/window_shape.h"

namespace qs::platform {

class ShapedWindow : public Window {
 public:
  // Created hidden at (x, y), `width` × `height` of its own pixels shown at `scale`.
  // Throws std::runtime_error when SDL cannot make it.
  ShapedWindow(WindowRegistry& registry, const std::string& title, int width, int height, int x, int y,
               bool opengl, PixelScale scale = PixelScale());
  ~ShapedWindow() override;

  uint32_t WindowId() const override { return id_; }
  SDL_Window* Handle() const { return window_; }
  // The size in the window's own pixels, and on the screen.
  int Width() const { return width_; }
  int Height() const { return height_; }
  int ScreenWidth() const { return scale_.ToScreen(width_); }
  int ScreenHeight() const { return scale_.ToScreen(height_); }
  const PixelScale& Scale() const { return scale_; }
  SDL_Point ClientPoint(int x, int y) const override { return {scale_.FromScreen(x), scale_.FromScreen(y)}; }

  // The shape in the window's own pixels.
  void SetShape(const WindowShape& shape);
  // The shape as the screen has it (at the window's scale), as last set.
  const WindowShape& ScreenShape() const { return screen_shape_; }
  // Moves the window's top-left corner to (x, y) × its scale; 0 becomes 1 on either axis.
  void MoveTo(int x, int y);
  // The top-left corner ÷ the scale.
  void Position(int& x, int& y) const;
  // The top-left corner in screen pixels.
  void ScreenPosition(int& x, int& y) const;
  void Show();
  void Hide();
  bool Visible() const;
  void Raise();
  void Minimize();

  // Presses inside the strip (client coordinates) move the window.
  void SetDragStrip(std::function<bool(int x, int y)> in_strip) { in_strip_ = std::move(in_strip); }
  // A window that takes no input (while a dialog is shown over it) cannot be dragged.
  void SetInputEnabled(bool enabled) { input_enabled_ = enabled; }
  bool InputEnabled() const { return input_enabled_; }

  // Shows the canvas (of the window's own size) in a window without OpenGL.
  void Present(const Canvas& canvas);
  // The window's OpenGL context (only with `opengl`).
  void MakeCurrent();
  // Shows the whole back buffer.
  void SwapBuffers();
  // Whether the back buffer survives being shown, so that a frame may redraw and show
  // only a part of it (see PresentPart).
  bool PresentsByCopy() const { return copy_present_ && copy_present_->Available(); }
  // Shows a rectangle of the back buffer (GL coordinates, lower left origin); only
  // when PresentsByCopy().
  void PresentPart(int x, int bottom, int width, int height);

  // Text typed into the window (UTF-8); the modal loop and the event loop deliver it.
  virtual void OnTextInput(const std::string& /*text*/) {}

 protected:
  // Dragging with a button the window manager does not handle: call StartDrag on the
  // press, and pass moves and the release to DragMove and DragEnd (client coordinates).
  void StartDrag(int x, int y);
  bool Dragging() const { return dragging_; }
  void DragMove(int x, int y);
  void DragEnd() { dragging_ = false; }

 private:
  static SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* point, void* self);
  void MoveToScreen(int x, int y);

  WindowRegistry& registry_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<CopyPresent> copy_present_;
  uint32_t id_ = 0;
  PixelScale scale_;
  int width_;
  int height_;
  WindowShape screen_shape_{0, 0};
  int x_;  // screen pixels
  int y_;
  std::function<bool(int, int)> in_strip_;
  bool input_enabled_ = true;
  bool dragging_ = false;
  int grab_x_ = 0;
  int grab_y_ = 0;
  int grab_screen_x_ = 0;  // the pointer on the screen and the window at the press
  int grab_screen_y_ = 0;
  int grab_window_x_ = 0;
  int grab_window_y_ = 0;
};

}  // namespace qs::platform
