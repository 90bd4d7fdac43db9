// Opening fonts found by fontconfig.
#include "platform/text_font.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace qs::platform {

namespace {

// The face that stands in for a family name of the game's windows.
std::string SystemFamily(const std::string& family) {
  // An empty family and "MS Sans Serif" both become fontconfig's generic "sans-serif" name. Every
  // other name passes through unchanged.
  if (family.empty() || family == "MS Sans Serif") return "sans-serif";
  return family;
}

}  // namespace

std::string TextFont::FindFontFile(const std::string& family, bool bold) {
  // A fresh fontconfig configuration is loaded on every call and destroyed at the end, so each
  // lookup pays the full loading cost. FontCache makes sure this happens once per family, height
  // and weight.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  std::string file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(SystemFamily(family).c_str()));
  if (pattern != nullptr) {
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Fontconfig needs both substitution steps to run before FcFontMatch. Without them, the
    // pattern lacks the defaults that matching relies on.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match != nullptr) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
        // The path points into `match`, so it is copied into `file` before `match` is destroyed on
        // the next line.
        file = reinterpret_cast<const char*>(path);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return file;
}

TextFont::TextFont(const std::string& family, int pixel_height, bool bold) {
  // Each TextFont calls TTF_Init. Each successful init is paired with one TTF_Quit, either in the
  // destructor or in the failure branch below.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
  const std::string file = FindFontFile(family, bold);
  if (!file.empty()) font_ = TTF_OpenFont(file.c_str(), pixel_height);
  if (font_ == nullptr) {
    // The error text is taken before TTF_Quit. An empty file name leads to a message naming the
    // family instead of a font library error.
    const std::string reason = file.empty() ? std::string("no font file for ") + family : TTF_GetError();
    TTF_Quit();
    throw std::runtime_error("Cannot open a font: " + reason);
  }
}

TextFont::~TextFont() {
  TTF_CloseFont(font_);
  TTF_Quit();  // the library counts its users
}

int TextFont::TextWidth(const std::string& text) const {
  int w = 0, h = 0;
  // Empty text, and text SDL_ttf fails to measure, both give a width of 0.
  if (text.empty() || TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int TextFont::LineHeight() const { return TTF_FontHeight(font_); }

const TextFont& FontCache::Get(const std::string& family, int pixel_height, bool bold) {
  // operator[] inserts an empty slot when the key is new. If the TextFont constructor throws, that
  // slot stays empty and the next Get tries again. The returned reference stays valid because map
  // entries are never removed. The key holds the family exactly as given, so "" and "MS Sans
  // Serif" get separate entries.
  auto& slot = fonts_[{family, pixel_height, bold}];
  if (!slot) slot = std::make_unique<TextFont>(family, pixel_height, bold);
  return *slot;
}

}  // namespace qs::platform
