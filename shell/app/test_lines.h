// Lines on standard output that the end-to-end tests follow ("level 3", "dialog Go to",
// "message Victory! Moves: 4", "walk 8 ticks", "ready" ...). They are written only when
// QUARRYSTEP_TEST_LINES is set, so a player's terminal stays quiet.
#pragma once

#include <string>

namespace qs::shell::app {

// Whether the tests asked for the lines (read once).
bool TestLinesWanted();
// Writes `line` and a line end, at once, when the tests asked for the lines.
void TestLine(const std::string& line);

}  // namespace qs::shell::app
