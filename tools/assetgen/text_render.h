// Text as coverage masks, rasterised from Debian's DejaVu fonts with SDL2_ttf into our
// own buffers (no window, no SDL video). One TextRenderer opens the library for its life.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "image.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

inline constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kSansCondensedBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
inline constexpr const char* kSerifBold = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
inline constexpr const char* kSerifCondensedBold = "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf";

class TextRenderer {
 public:
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Coverage (0..1) of the text, tightly as wide as the text and as high as the font's line.
  Map Render(const std::string& font_file, int pixel_size, const std::string& text);

 private:
  TTF_Font* Font(const std::string& file, int size);
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

// Adds `mask` scaled by `strength` into `target` with its top-left at (x, y).
void StampMask(Map& target, const Map& mask, int x, int y, float strength = 1.0f);

}  // namespace assetgen
