// SDL2_ttf glyph rasterising into coverage masks.
#include "text_render.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

// A failed TTF_Init throws, so a constructed renderer always has the library open.
TextRenderer::TextRenderer() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  // Cached fonts are closed before TTF_Quit shuts the library down.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

// Fonts are cached per (file, size) pair, so one file at two sizes opens twice; a failed open
// throws and caches nothing.
TTF_Font* TextRenderer::Font(const std::string& file, int size) {
  auto key = std::make_pair(file, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (!font) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[key] = font;
  return font;
}

Map TextRenderer::Render(const std::string& font_file, int pixel_size, const std::string& text) {
  TTF_Font* font = Font(font_file, pixel_size);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!rendered) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  // Converting to ARGB8888 puts alpha in the top byte of each 32-bit pixel, which the loop below
  // reads as coverage: alpha 128 gives 0.502.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) throw std::runtime_error("cannot convert a text surface");
  Map mask(surface->w, surface->h);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by the surface pitch, which may be wider than w * 4 bytes.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) mask.At(x, y) = float(row[x] >> 24) / 255.0f;
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return mask;
}

// Mask pixels falling outside the target are skipped, and sums cap at 1: 0.7 plus 0.5 at strength
// 1 gives 1.0.
void StampMask(Map& target, const Map& mask, int x, int y, float strength) {
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i) {
      int tx = x + i, ty = y + j;
      if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
      target.At(tx, ty) = std::min(1.0f, target.At(tx, ty) + mask.At(i, j) * strength);
    }
}

}  // namespace assetgen
