// The options of quarrystep-levels commands: the solver's budget and search, how a
// solution is printed, and whether a file must be a whole level set.
#pragma once

#include <string>
#include <vector>

#include "solver/solver.h"

namespace qs::levels {

struct ToolOptions {
  solver::SolveLimits limits;      // --max-memory MB, --max-seconds S, --pushes-only
  bool keys = false;               // --keys: arrow keys instead of u/d/l/r
  bool whole_set = false;          // --set: exactly 100 CR LF lines
  std::vector<std::string> operands;  // the arguments that are not options
};

// Which options a command accepts.
enum OptionGroup : unsigned { kBudgetOptions = 1, kKeysOption = 2, kSetOption = 4 };

// Reads `args` (the command's arguments); on a bad or unknown option returns false and
// sets `problem`.
bool ParseToolOptions(const std::vector<std::string>& args, unsigned accepted, ToolOptions& out,
                      std::string& problem);

}  // namespace qs::levels
