// The commands of quarrystep-levels. Each returns the process exit code:
// 0 fine, 1 a level fails its check or has no solution, 2 unusable input,
// 3 gave up within the limits.
#pragma once

#include <string>

#include "tools/levels/tool_options.h"

namespace qs::levels {

constexpr int kExitOk = 0;
constexpr int kExitLevelFails = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitGaveUp = 3;

int ShowLevel(const std::string& path, const std::string& number);
int ImportXsb(const std::string& xsb_path, const std::string& out_path);
int ExportXsb(const std::string& path, const std::string& out_path);
int ValidateLevels(const std::string& path, const ToolOptions& options);
int SolveLevel(const std::string& path, const std::string& number, const ToolOptions& options);
// Each level's figures, the block means, and the level-set targets; exit 1 naming the
// rules that fail.
int AuditLevels(const std::string& path, const ToolOptions& options);

// A LURD string as the arrow keys that play it at the game's default camera, runs of
// one key written once with their count: "Right x3, Down, Left x2".
std::string ArrowKeys(const std::string& lurd);

}  // namespace qs::levels
