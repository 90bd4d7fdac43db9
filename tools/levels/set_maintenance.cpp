// append and transpose over the editor's level-set tools.
#include "tools/levels/set_maintenance.h"

#include <iostream>

#include "editor/level_set_tools.h"
#include "editor/user_maps.h"
#include "tools/levels/level_commands.h"

namespace qs::levels {

namespace {

// Any editor failure becomes exit 2. The message is prefixed with "path: " only when the result
// names a path.
int Failed(const FileResult& result) {
  std::cerr << (result.path.empty() ? "" : result.path + ": ") << result.message << '\n';
  return kExitBadInput;
}

}  // namespace

int AppendMap(const std::string& level_file, const std::string& map_file) {
  BoardMatrix board;
  // The map is read first. If it can't be read, the level file is never touched.
  if (FileResult read = editor::ReadBoardFile(map_file, board); !read) return Failed(read);
  if (FileResult appended = editor::AppendLevelLine(level_file, board); !appended) return Failed(appended);
  std::cout << level_file << ": " << map_file << " appended as the last level\n";
  return kExitOk;
}

int TransposeSet(const std::string& in_file, const std::string& out_file) {
  if (FileResult written = editor::TransposeLevelSet(in_file, out_file); !written) return Failed(written);
  // The message always names levels 1..kLevelCount, because a shorter input set has its last level
  // repeated to fill the rest.
  std::cout << out_file << ": levels 1.." << kLevelCount << " of " << in_file << " transposed\n";
  return kExitOk;
}

}  // namespace qs::levels
