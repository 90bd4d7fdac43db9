// The commands of quarrystep-levels. Each returns the process exit code:
// 0 fine, 1 a level fails its check or has no solution, 2 unusable input.
#pragma once

#include <string>

namespace qs::levels {

constexpr int kExitOk = 0;
constexpr int kExitLevelFails = 1;
constexpr int kExitBadInput = 2;

int ShowLevel(const std::string& path, const std::string& number);
int ImportXsb(const std::string& xsb_path, const std::string& out_path);
int ExportXsb(const std::string& path, const std::string& out_path);
int ValidateLevels(const std::string& path);
int SolveLevel(const std::string& path, const std::string& number);

}  // namespace qs::levels
