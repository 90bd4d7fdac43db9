// The window scale the player chooses in the more options (1×, 1.5×, 2× or automatic)
// and the factor it gives on a screen: automatic is 2× on screens at least 2560 pixels
// wide and 1× below. A factor whose main window would not fit on the screen is
// lowered to the largest one that fits, and never below 1×.
#pragma once

namespace qs::shell {

enum WindowScaleChoice { wsOne = 0, wsOneAndHalf = 1, wsTwo = 2, wsAutomatic = 3 };

inline constexpr int kLargeScreenWidth = 2560;

// The factor of `choice` (a value of the "WindowScale" key; others count as 1×) on a
// screen of `screen_width` × `screen_height` pixels, for a main window of
// `window_width` × `window_height` at 1×.
double WindowScaleFactor(int choice, int screen_width, int screen_height, int window_width, int window_height);

}  // namespace qs::shell
