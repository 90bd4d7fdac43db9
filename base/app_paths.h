// Data paths: AppDir followed by a relative path written with backslashes, such as
// "\MDL\bench.md2". On Linux the backslashes become slashes, and since the game names
// one folder both "\mdl" and "\MDL", each part of the path is matched without regard
// to case against what is really on disk.
#pragma once

#include <string>
#include <string_view>

namespace qs {

// The working directory at start-up, without a trailing separator.
std::string CurrentWorkingDirectory();

// AppDir + relative path, resolved on disk. When a part does not exist in any case,
// the rest is kept as written, so opening it reports the file as missing.
std::string DataPath(const std::string& app_dir, std::string_view relative);

}  // namespace qs
