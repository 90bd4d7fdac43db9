// Drawing the windows' background pictures as dark bronze plates: an outline with a
// raised rim, recessed and raised rectangles with bevels, engraved captions and flat
// fields, all lit together from one height map at the end.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "image.h"
#include "text_render.h"

namespace assetgen {

struct Rect {
  float x, y, w, h;
};

class PanelPainter {
 public:
  // `outline`: the window's shape, points in pixels, in order.
  PanelPainter(int width, int height, std::vector<glm::vec2> outline);

  // Sinks (depth > 0) or raises (depth < 0) a rectangle with a bevel `bevel` pixels wide.
  void Recess(Rect r, float depth, float bevel, float corner = 2.0f);
  // A moulding: a raised band `width` pixels wide just outside the rectangle.
  void Moulding(Rect r, float width, float raise);
  // Paints a rectangle with a colour (keeps the relief).
  void Fill(Rect r, Rgb colour, float corner = 0.0f);
  // Flat field: a rectangle whose colour and height are exactly uniform.
  void FlatField(Rect r, Rgb colour);
  // Engraves text centred on (cx, cy), filled with `fill`.
  void Engrave(TextRenderer& text, const std::string& font, int size, const std::string& caption,
               float cx, float cy, Rgb fill);
  // Engraves a coverage mask with its top-left at (x, y).
  void EngraveMask(const Map& mask, int x, int y, Rgb fill);
  // Round rivet heads.
  void Rivet(float cx, float cy, float radius);
  Image Finish();

 private:
  int w_, h_;
  std::vector<glm::vec2> outline_;
  Image albedo_;
  Map height_;
  Map flat_;  // 1 where lighting must not change the colour
};

}  // namespace assetgen
