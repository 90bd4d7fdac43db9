// Drawing on SDL surfaces.
#include "platform/canvas.h"

#include <SDL_ttf.h>

#include <cstring>
#include <stdexcept>

#include "platform/text_font.h"

namespace qs::platform {

namespace {

// Every canvas is 32-bit ARGB. A size of zero or less becomes 1, so Canvas(0, 5) is 1 by 5 pixels.
// A surface that cannot be made throws with SDL's reason.
SDL_Surface* NewSurface(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) throw std::runtime_error(std::string("Cannot make a picture: ") + SDL_GetError());
  // With blending off, blits from this surface overwrite the target's pixels, alpha included,
  // instead of mixing with them.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  return s;
}

SDL_Rect ToSdl(const Rect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

}  // namespace

Canvas::Canvas(int width, int height) : surface_(NewSurface(width, height)) { Fill(Rgb{}); }

Canvas::Canvas(const RgbaImage& image) : surface_(NewSurface(image.width, image.height)) {
  uint8_t* pixels = static_cast<uint8_t*>(surface_->pixels);
  for (int y = 0; y < image.height; ++y) {
    // Rows are stepped by the surface's pitch, which may be wider than the width times 4.
    auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * surface_->pitch);
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * 4;
      // The image's bytes are read as R, G, B, A. Its alpha is dropped and every pixel is made
      // opaque, so the bytes 0x10 0x20 0x30 0x80 become 0xFF102030.
      row[x] = (0xFFu << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
  }
}

Canvas::Canvas(const Canvas& other) : surface_(NewSurface(other.Width(), other.Height())) { Copy(other, 0, 0); }

Canvas& Canvas::operator=(const Canvas& other) {
  // Builds a temporary copy and takes it over through the defaulted move assignment. The old
  // surface is freed by the unique_ptr.
  if (this != &other) *this = Canvas(other);
  return *this;
}

void Canvas::Fill(Rgb c) { FillRect(Rect{0, 0, Width(), Height()}, c); }

void Canvas::FillRect(const Rect& rect, Rgb c) {
  const SDL_Rect r = ToSdl(rect);
  SDL_FillRect(surface_.get(), &r, SDL_MapRGB(surface_->format, c.r, c.g, c.b));
}

// Four one-pixel strips on the rectangle's inner edge. For {0, 0, 4, 3} these are the rows y=0 and
// y=2 and the columns x=0 and x=3.
void Canvas::FrameRect(const Rect& r, Rgb c) {
  FillRect(Rect{r.x, r.y, r.w, 1}, c);
  FillRect(Rect{r.x, r.y + r.h - 1, r.w, 1}, c);
  FillRect(Rect{r.x, r.y, 1, r.h}, c);
  FillRect(Rect{r.x + r.w - 1, r.y, 1, r.h}, c);
}

void Canvas::Copy(const Canvas& source, int x, int y) {
  // SDL_BlitSurface uses only dst's position and clips the copy to this canvas.
  SDL_Rect dst{x, y, source.Width(), source.Height()};
  SDL_BlitSurface(source.Surface(), nullptr, surface_.get(), &dst);
}

void Canvas::CopyStretched(const Canvas& source, const Rect& rect) {
  SDL_Rect dst = ToSdl(rect);
  SDL_BlitScaled(source.Surface(), nullptr, surface_.get(), &dst);
}

void Canvas::CopyKeyed(const Canvas& source, int x, int y, Rgb key) {
  SDL_Surface* s = source.Surface();
  // The key is set on the source's surface only for this blit and is cleared afterwards, so later
  // copies of the source show every pixel.
  SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, key.r, key.g, key.b));
  SDL_Rect dst{x, y, s->w, s->h};
  SDL_BlitSurface(s, nullptr, surface_.get(), &dst);
  SDL_SetColorKey(s, SDL_FALSE, 0);
}

void Canvas::DrawText(const TextFont& font, const std::string& text, int x, int y, Rgb c) {
  if (text.empty()) return;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font.Handle(), text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
  if (rendered == nullptr) return;
  // Unlike canvas surfaces, the rendered text blends, so only the letters' coverage reaches the
  // canvas. A failed render draws nothing.
  SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
  SDL_Rect dst{x, y, rendered->w, rendered->h};
  SDL_BlitSurface(rendered, nullptr, surface_.get(), &dst);
  SDL_FreeSurface(rendered);
}

Rgb Canvas::PixelAt(int x, int y) const {
  // Outside the canvas the answer is black, the same as Rgb{}.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Rgb{};
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                      static_cast<size_t>(y) * surface_->pitch);
  const uint32_t p = row[x];
  // In an ARGB8888 pixel, red, green and blue sit in bits 16–23, 8–15 and 0–7. Alpha is ignored.
  return Rgb{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

}  // namespace qs::platform
