// Scan-line filling of window outlines.
#include "platform/window_shape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qs::platform {

WindowShape::WindowShape(int width, int height)
    : width_(width), height_(height), mask_(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0) {}

void WindowShape::AddPolygon(const std::vector<Point>& outline) {
  const size_t n = outline.size();
  // With fewer than three points there is no area, so the shape is left unchanged.
  if (n < 3) return;
  std::vector<double> crossings;
  for (int y = 0; y < height_; ++y) {
    const double yc = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < n; ++i) {
      const Point& a = outline[i];
      const Point& b = outline[(i + 1) % n];
      // The centre line sits at y + 0.5 and never meets an integer vertex. Horizontal edges fail
      // this test, so no crossing is counted twice.
      if ((a.y <= yc) == (b.y <= yc)) continue;  // the edge does not cross this row's centre line
      crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings are taken in pairs, which is the even-odd rule. An unpaired last crossing
    // is ignored. Pixels are only ever set to 1, so overlapping polygons add together rather than
    // cancel.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixels whose centre x + 0.5 lies in [from, to).
      const int first = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
      // For example, crossings 2.3 and 5.7 give first = ceil(1.8) = 2 and last = ceil(5.2) - 1 =
      // 5. Those are the pixels whose centres, 2.5 to 5.5, lie in [2.3, 5.7).
      const int last = std::min(width_ - 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1);
      for (int x = first; x <= last; ++x) mask_[static_cast<size_t>(y) * width_ + x] = 1;
    }
  }
}

void WindowShape::AddRect(const Rect& rect) {
  // The rectangle is clipped to the window. std::max(x0, x1) makes a row's fill empty when the
  // clipped width is zero or less.
  const int x0 = std::max(0, rect.x), x1 = std::min(width_, rect.x + rect.w);
  const int y0 = std::max(0, rect.y), y1 = std::min(height_, rect.y + rect.h);
  for (int y = y0; y < y1; ++y) {
    std::fill(mask_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0,
              mask_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + std::max(x0, x1), 1);
  }
}

bool WindowShape::Contains(int x, int y) const {
  // Points outside the window are never inside the shape.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return mask_[static_cast<size_t>(y) * width_ + x] != 0;
}

std::vector<Point> MainWindowOutline() {
  return {{0, 7},     {1, 5},     {3, 3},     {5, 1},     {7, 0},     {552, 0},   {555, 1},
          {557, 3},   {558, 5},   {559, 7},   {559, 487}, {559, 491}, {557, 495}, {555, 497},
          {552, 498}, {7, 497},   {5, 496},   {2, 494},   {0, 491},   {0, 489}};
}

std::vector<Point> DialogOutline(int height, int width) {
  // The height comes before the width here. For example, width 306 gives r = 305, so the stepped
  // corner runs from (298, 0) to (305, 7).
  const int r = width - 1;
  return {{0, 7},     {1, 5},     {3, 3},     {5, 1},     {7, 0},         {r - 7, 0},
          {r - 4, 1}, {r - 2, 3}, {r - 1, 5}, {r, 7},     {r, height}, {0, height}};
}

}  // namespace qs::platform
