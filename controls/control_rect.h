// A rectangle in a control's own pixels: left, top, width, height.
#pragma once

namespace qs::controls {

struct TRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool operator==(const TRect&) const = default;
};

}  // namespace qs::controls
