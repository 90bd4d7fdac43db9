// The generator's verified candidates saved as text, so the picking can be rerun
// without generating again: one line per candidate,
// "boxes pushes moves box_lines effort board lurd", the board as 100 code digits.
#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/generated_level.h"

namespace qs::levelgen {

std::string EncodeCandidates(const std::vector<GeneratedLevel>& candidates);
// Fills boards and figures; score and key are left for the caller. False on a bad line.
bool DecodeCandidates(const std::string& text, std::vector<GeneratedLevel>& candidates);

}  // namespace qs::levelgen
