// Fonts through SDL2_ttf. Fontconfig finds the file for a family name: the game's
// "MS Sans Serif" becomes the system's sans-serif face and "Arial" whatever fontconfig
// offers for it. Sizes are character heights in pixels, as the game's fonts give them.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace qs::platform {

class TextFont {
 public:
  // Throws std::runtime_error when no font file can be found or opened.
  TextFont(const std::string& family, int pixel_height, bool bold = false);
  ~TextFont();
  TextFont(const TextFont&) = delete;
  TextFont& operator=(const TextFont&) = delete;

  TTF_Font* Handle() const { return font_; }
  int TextWidth(const std::string& text) const;
  int LineHeight() const;

  // The font file fontconfig picks for the family (and weight); empty when none.
  static std::string FindFontFile(const std::string& family, bool bold);

 private:
  TTF_Font* font_ = nullptr;
};

// Fonts by family, height and weight, each opened once and kept.
class FontCache {
 public:
  const TextFont& Get(const std::string& family, int pixel_height, bool bold = false);

 private:
  std::map<std::tuple<std::string, int, bool>, std::unique_ptr<TextFont>> fonts_;
};

}  // namespace qs::platform
