// The text of an error box, made to fit the screen: each line broken, at spaces or
// after a path separator where it can, so that no line is wider than the screen
// allows, and the same line never named twice in a row.
#pragma once

#include <string>

namespace qs::shell {

// The most characters a line of an error box may hold on a screen `screen_width`
// pixels wide (the box's font is about 7 pixels a character; 80 % of the screen).
int ErrorLineLimit(int screen_width);

std::string FitErrorText(const std::string& text, int screen_width);

}  // namespace qs::shell
