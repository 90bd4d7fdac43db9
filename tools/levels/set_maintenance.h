// append and transpose: the level-set tools of the game's hidden Append and Rotate
// buttons, from the command line. They share the game's code; exit codes as the
// other commands (0 fine, 2 unusable input or a file that can't be written).
#pragma once

#include <string>

namespace qs::levels {

// Adds the board of a user map as the last level of a level-set file.
int AppendMap(const std::string& level_file, const std::string& map_file);
// Writes levels 1..100 of `in_file` transposed to `out_file`.
int TransposeSet(const std::string& in_file, const std::string& out_file);

}  // namespace qs::levels
