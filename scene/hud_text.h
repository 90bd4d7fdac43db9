// Bitmap fonts and on-screen texts drawn over the 3D view.
#pragma once

#include <string>
#include <vector>

#include "scene/scene_object.h"

namespace qs::scene {

struct TBitmapFontRange {
  char StartASCII = ' ';
  char StopASCII = ' ';
  int StartGlyphIdx = 0;
};

// A picture cut into character cells, read row by row from the top left.
class TBitmapFont {
 public:
  std::string GlyphsPath;  // Glyphs.LoadFromFile
  int CharWidth = 16;
  int CharHeight = 16;
  int GlyphsIntervalX = 0;  // gap between cells across
  int GlyphsIntervalY = 0;  // gap between cells down
  std::vector<TBitmapFontRange> Ranges;

  // The cell of a character, or -1 when no range holds it (then it is not drawn).
  int GlyphIndex(char ch) const;
  // Top-left pixel of a cell in a picture of the given width.
  void CellOrigin(int glyph_index, int picture_width, int& x, int& y) const;
  int CellsPerRow(int picture_width) const;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };

// Position.x and Position.y are viewer pixels; Scale.x scales the cells.
class THUDText : public TGLBaseSceneObject {
 public:
  THUDText() : TGLBaseSceneObject(ObjectKind::HUDText) {}
  std::string Text;
  const TBitmapFont* BitmapFont = nullptr;
  TAlignment Alignment = TAlignment::taLeftJustify;
  TTextLayout Layout = TTextLayout::tlTop;
  Color ModulateColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace qs::scene
