// Choosing the window scale's factor.
#include "shell/window_scale.h"

namespace qs::shell {

double WindowScaleFactor(int choice, int screen_width, int screen_height, int window_width, int window_height) {
  double factor = 1.0;
  switch (choice) {
    case wsOneAndHalf: factor = 1.5; break;
    case wsTwo: factor = 2.0; break;
    case wsAutomatic: factor = screen_width >= kLargeScreenWidth ? 2.0 : 1.0; break;
    default: break;
  }
  auto fits = [&](double f) { return window_width * f <= screen_width && window_height * f <= screen_height; };
  // Steps down through 1.5 then 1: a 2× window too big for the screen tries 1.5×, then 1×. For
  // example, an 800 × 600 window on a 1400 × 1000 screen goes from 2× (1600 wide) to 1.5×, which
  // fits.
  for (double lower : {1.5, 1.0}) {
    if (factor > lower && !fits(factor)) factor = lower;
  }
  return factor;
}

}  // namespace qs::shell
