// Shaped borderless windows over SDL.
#include "platform/shaped_window.h"

#include "platform/screen_pointer.h"

#include "platform/gl_attributes.h"
#include "platform/gl_driver_pin.h"

#include <SDL_shape.h>

#include <stdexcept>

namespace qs::platform {

namespace {

// Turns 0 into 1, so a stored position is never 0 on either axis; every other value, negatives
// included, passes unchanged.
int AwayFromZero(int v) { return v == 0 ? 1 : v; }

}  // namespace

// x_ and y_ are held in screen pixels from the start, while width_ and height_ stay in window
// pixels and are scaled each time ScreenWidth or ScreenHeight is called.
ShapedWindow::ShapedWindow(WindowRegistry& registry, const std::string& title, int width, int height, int x, int y,
                           bool opengl, PixelScale scale)
    : registry_(registry),
      scale_(scale),
      width_(width),
      height_(height),
      x_(AwayFromZero(scale.ToScreen(x))),
      y_(AwayFromZero(scale.ToScreen(y))) {
  uint32_t flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  if (opengl) {
    RequestGameGlAttributes();
    flags |= SDL_WINDOW_OPENGL;
  } else {
    // 2D windows draw through X11 directly, never through a GL context of their own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // A shaped window is made off screen and moved to (x, y) when its shape is set.
  window_ = SDL_CreateShapedWindow(title.c_str(), static_cast<unsigned>(x_), static_cast<unsigned>(y_), ScreenWidth(),
                                   ScreenHeight(), flags);
  // The fallback window gets the same flags; SetShape then finds it is not shaped and only records
  // the shape.
  if (window_ == nullptr) {
    // No shape support: a plain borderless window still plays.
    window_ = SDL_CreateWindow(title.c_str(), x_, y_, ScreenWidth(), ScreenHeight(), flags);
  }
  if (window_ == nullptr) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  if (opengl) {
    context_ = SDL_GL_CreateContext(window_);
    // The window is destroyed here before throwing, because the destructor does not run for a
    // constructor that throws.
    if (context_ == nullptr) {
      const std::string reason = SDL_GetError();
      SDL_DestroyWindow(window_);
      throw std::runtime_error("Cannot create an OpenGL 3.3 context: " + reason);
    }
    SDL_GL_SetSwapInterval(0);  // the game paces its own frames
    KeepGlDriverLoaded();
    // copy_present_ exists only for OpenGL windows, so PresentsByCopy is false for every 2D
    // window.
    copy_present_ = std::make_unique<CopyPresent>(window_);
  }
  id_ = SDL_GetWindowID(window_);
  // SDL calls HitTest with this object as its data; the destructor destroys the SDL window while
  // the object's members are still alive.
  SDL_SetWindowHitTest(window_, &ShapedWindow::HitTest, this);
  SDL_SetWindowPosition(window_, x_, y_);
  // Registration comes last, after every step that can throw, so a failed construction leaves
  // nothing in the registry.
  registry_.Add(*this);
}

ShapedWindow::~ShapedWindow() {
  // The window leaves the registry before its context and SDL window are destroyed.
  registry_.Remove(*this);
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

void ShapedWindow::SetShape(const WindowShape& shape) {
  // The screen shape is stored even for a window without shape support, so ScreenShape gives an
  // answer either way.
  screen_shape_ = scale_.Identity() ? shape : ScaleShape(shape, scale_);
  if (!SDL_IsShapedWindow(window_)) return;
  const int w = ScreenWidth(), h = ScreenHeight();
  SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (mask == nullptr) return;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(mask->pixels) + static_cast<size_t>(y) * mask->pitch;
    for (int x = 0; x < w; ++x) {
      // Pixels inside get alpha 255 and pixels outside get 0, so the cutoff of 128 in binarize
      // mode separates them exactly.
      const uint8_t alpha = screen_shape_.Contains(x, y) ? 255 : 0;
      row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = alpha;
      row[x * 4 + 3] = alpha;
    }
  }
  SDL_WindowShapeMode mode;
  mode.mode = ShapeModeBinarizeAlpha;
  mode.parameters.binarizationCutoff = 128;
  SDL_SetWindowShape(window_, mask, &mode);
  SDL_FreeSurface(mask);
  SDL_SetWindowPosition(window_, x_, y_);  // setting the first shape moved it to its creation place
}

void ShapedWindow::MoveTo(int x, int y) { MoveToScreen(scale_.ToScreen(x), scale_.ToScreen(y)); }

void ShapedWindow::MoveToScreen(int x, int y) {
  // Both coordinates pass through AwayFromZero, so a move to 0 on an axis ends at 1 on the screen.
  x_ = AwayFromZero(x);
  y_ = AwayFromZero(y);
  SDL_SetWindowPosition(window_, x_, y_);
}

// Reads SDL's current screen position, then maps each coordinate back with FromScreen; at 2×,
// screen x 101 gives floor(101.5 / 2) = 50.
void ShapedWindow::Position(int& x, int& y) const {
  ScreenPosition(x, y);
  x = scale_.FromScreen(x);
  y = scale_.FromScreen(y);
}

void ShapedWindow::ScreenPosition(int& x, int& y) const { SDL_GetWindowPosition(window_, &x, &y); }

void ShapedWindow::Show() {
  SDL_ShowWindow(window_);
  // The stored position is applied again after showing, so the window appears where it was last
  // placed or where it was when hidden.
  SDL_SetWindowPosition(window_, x_, y_);
}

void ShapedWindow::Hide() {
  // Hiding ends any drag in progress.
  dragging_ = false;
  int x = 0, y = 0;
  ScreenPosition(x, y);
  // The place is saved only while the window is shown; hiding a window that is already hidden
  // leaves x_ and y_ as they were.
  if (Visible()) {
    x_ = AwayFromZero(x);
    y_ = AwayFromZero(y);
  }
  SDL_HideWindow(window_);
}

bool ShapedWindow::Visible() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0; }

void ShapedWindow::Raise() { SDL_RaiseWindow(window_); }

void ShapedWindow::Minimize() { SDL_MinimizeWindow(window_); }

void ShapedWindow::Present(const Canvas& canvas) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // Without a window surface there is nothing to draw on, so nothing is shown.
  if (surface == nullptr) return;
  if (scale_.Identity()) {
    SDL_BlitSurface(canvas.Surface(), nullptr, surface, nullptr);
  } else {
    // At any other scale the canvas is scaled again on each call; the temporary Canvas lasts until
    // the end of the statement, after the blit.
    SDL_BlitSurface(ScaleCanvas(canvas, scale_).Surface(), nullptr, surface, nullptr);
  }
  SDL_UpdateWindowSurface(window_);
}

void ShapedWindow::MakeCurrent() {
  if (context_ != nullptr) SDL_GL_MakeCurrent(window_, context_);
}

void ShapedWindow::SwapBuffers() {
  if (context_ == nullptr) return;
  // When presenting by copy, the whole drawable (in screen pixels) is copied, and the back buffer
  // stays intact for later partial presents; otherwise it is an ordinary swap.
  if (PresentsByCopy()) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    copy_present_->Copy(0, 0, width, height);
  } else {
    SDL_GL_SwapWindow(window_);
  }
}

void ShapedWindow::PresentPart(int x, int bottom, int width, int height) {
  // Does nothing at all unless PresentsByCopy() is true.
  if (PresentsByCopy()) copy_present_->Copy(x, bottom, width, height);
}

void ShapedWindow::StartDrag(int x, int y) {
  grab_x_ = x;
  grab_y_ = y;
  // The drag follows the pointer on the screen: a motion's client coordinates are
  // relative to where the window was when the motion happened, which lags behind the
  // moves asked for meanwhile.
  const SDL_Point pointer = ScreenPointer(window_);
  grab_screen_x_ = pointer.x;
  grab_screen_y_ = pointer.y;
  // The window's screen corner at the press is the base to which each later move adds how far the
  // pointer has travelled.
  ScreenPosition(grab_window_x_, grab_window_y_);
  dragging_ = true;
}

// The client coordinates passed in are ignored; the pointer is asked for again on the screen.
void ShapedWindow::DragMove(int, int) {
  if (!dragging_) return;
  // For example, with the window at screen x 300 and the pointer at 320 at the press, a pointer
  // now at 350 moves the window to 330.
  const SDL_Point pointer = ScreenPointer(window_);
  // The grabbed point stays under the pointer.
  MoveToScreen(grab_window_x_ + pointer.x - grab_screen_x_, grab_window_y_ + pointer.y - grab_screen_y_);
}

SDL_HitTestResult ShapedWindow::HitTest(SDL_Window*, const SDL_Point* point, void* self) {
  auto* w = static_cast<ShapedWindow*>(self);
  // While input is off (under a modal loop), or when no drag strip is set, every press goes to the
  // window as usual.
  if (!w->input_enabled_ || !w->in_strip_) return SDL_HITTEST_NORMAL;
  // SDL gives the point in the window's screen pixels; ClientPoint maps it to window pixels, which
  // are the coordinates in_strip_ expects.
  const SDL_Point at = w->ClientPoint(point->x, point->y);
  if (w->in_strip_(at.x, at.y)) return SDL_HITTEST_DRAGGABLE;
  return SDL_HITTEST_NORMAL;
}

}  // namespace qs::platform
