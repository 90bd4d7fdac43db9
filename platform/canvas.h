// 2D drawing on an SDL surface (32-bit ARGB): filling, copying and scaling pictures,
// text through a TextFont, and reading pixels back. Each canvas owns its surface.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/image_loader.h"
#include "platform/window_shape.h"

namespace qs::platform {

class TextFont;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

class Canvas {
 public:
  // A canvas of the given size, opaque black.
  Canvas(int width, int height);
  explicit Canvas(const RgbaImage& image);
  Canvas(const Canvas& other);
  Canvas& operator=(const Canvas& other);
  Canvas(Canvas&&) noexcept = default;
  Canvas& operator=(Canvas&&) noexcept = default;

  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  SDL_Surface* Surface() const { return surface_.get(); }

  void Fill(Rgb colour);
  void FillRect(const Rect& rect, Rgb colour);
  void FrameRect(const Rect& rect, Rgb colour);
  // Copies `source` pixel for pixel with its top-left corner at (x, y), clipped.
  void Copy(const Canvas& source, int x, int y);
  // Copies `source` scaled into `rect`.
  void CopyStretched(const Canvas& source, const Rect& rect);
  // Copies `source` to (x, y), leaving out every pixel of colour `key`.
  void CopyKeyed(const Canvas& source, int x, int y, Rgb key);
  // Draws one line of text with its top-left corner at (x, y), nothing behind the letters.
  void DrawText(const TextFont& font, const std::string& text, int x, int y, Rgb colour);

  Rgb PixelAt(int x, int y) const;

 private:
  struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
};

}  // namespace qs::platform
