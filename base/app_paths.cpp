// Resolving the game's backslash data paths on a case-sensitive file system.
#include "base/app_paths.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace qs {

std::string CurrentWorkingDirectory() {
  std::error_code ec;
  std::string dir = std::filesystem::current_path(ec).string();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast to unsigned char keeps tolower defined for bytes above 127.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> SplitParts(std::string_view relative) {
  std::vector<std::string> parts;
  std::string part;
  for (char ch : relative) {
    // Either separator ends a part, and empty parts are dropped, so "\MDL\\bench.md2" gives "MDL"
    // and "bench.md2".
    if (ch == '\\' || ch == '/') {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part.push_back(ch);
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

// The entry of `dir` named `part` in any case; the exact name wins.
std::string MatchEntry(const std::string& dir, const std::string& part, bool& found) {
  std::error_code ec;
  found = true;
  if (std::filesystem::exists(dir + "/" + part, ec)) return part;
  // A folder that cannot be listed yields no entries, so the part counts as not found.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (SameIgnoringCase(name, part)) return name;
  }
  found = false;
  return part;
}

}  // namespace

std::string DataPath(const std::string& app_dir, std::string_view relative) {
  std::string path = app_dir;
  bool still_on_disk = true;
  for (const std::string& part : SplitParts(relative)) {
    // "." and ".." are appended unchanged, and matching goes on inside the path that contains
    // them.
    if (part == "." || part == "..") {
      path += "/" + part;
      continue;
    }
    std::string name = part;
    // After the first part that is not found, later parts are appended as written without looking
    // on disk.
    if (still_on_disk) name = MatchEntry(path.empty() ? "/" : path, part, still_on_disk);
    path += "/" + name;
  }
  return path;
}

}  // namespace qs
