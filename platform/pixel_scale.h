// A window's scale on the screen: the window is laid out, drawn and hit-tested in its
// own pixels (as at 1×) and shown at a factor of them. Sizes and places are multiplied
// on the way to the screen; a screen pixel maps back to the window pixel under its
// centre, the same pixel whose shape and picture it shows, so a click lands where it
// would at 1×. Whole factors scale pictures and shapes by repeating pixels (2× is
// every pixel doubled); others scale pictures smoothly and shapes by the same mapping.
#pragma once

#include "platform/canvas.h"
#include "platform/window_shape.h"

namespace qs::platform {

class PixelScale {
 public:
  // Factors below 1 count as 1.
  explicit PixelScale(double factor = 1.0);
  double Factor() const { return factor_; }
  bool Whole() const;
  bool Identity() const { return factor_ == 1.0; }

  // A size or place in window pixels, on the screen (rounded to the nearest pixel).
  int ToScreen(int v) const;
  // The window pixel under the centre of screen pixel `p`.
  int FromScreen(int p) const;

 private:
  double factor_;
};

// The shape at the screen size: each screen pixel as the window pixel it maps to.
WindowShape ScaleShape(const WindowShape& shape, const PixelScale& scale);
// The picture at the screen size: repeated pixels for a whole factor, bilinear
// filtering otherwise.
Canvas ScaleCanvas(const Canvas& canvas, const PixelScale& scale);

}  // namespace qs::platform
