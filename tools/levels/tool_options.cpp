// Option parsing for quarrystep-levels.
#include "tools/levels/tool_options.h"

#include <cmath>
#include <cstdint>
#include <exception>

namespace qs::levels {
namespace {

// A positive finite number, all of `text`.
bool ParsePositive(const std::string& text, double& value) {
  // stod throws on text that is not a number or is out of range; the catch turns that into false.
  // used == size rejects trailing text such as "10MB". isfinite rejects "inf" and "nan", and "0"
  // fails the > 0 test.
  try {
    size_t used = 0;
    value = std::stod(text, &used);
    return used == text.size() && std::isfinite(value) && value > 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Only arguments starting with "--" are options. "-x" or a lone "-" becomes an operand. When an
// option is repeated, the last one wins.
bool ParseToolOptions(const std::vector<std::string>& args, unsigned accepted, ToolOptions& out,
                      std::string& problem) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A bare "--" passes this test and then falls through to "unknown option --".
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      out.operands.push_back(arg);
      continue;
    }
    const bool budget = (accepted & kBudgetOptions) != 0;
    if (budget && (arg == "--max-memory" || arg == "--max-seconds")) {
      double value = 0;
      // A missing value or a non-positive one is an error. The ++i below consumes the value, so it
      // never becomes an operand.
      if (i + 1 == args.size() || !ParsePositive(args[i + 1], value)) {
        problem = arg + " needs a positive number";
        return false;
      }
      ++i;
      if (arg == "--max-seconds") {
        out.limits.max_seconds = value;
      } else if (value >= 1 << 30) {
        problem = "--max-memory is in megabytes; " + args[i] + " is too large";
        return false;
      } else {
        out.limits.max_memory_bytes = static_cast<uint64_t>(value * 1024 * 1024);
      }
    } else if (budget && arg == "--pushes-only") {
      out.limits.fewest_moves = false;
    } else if ((accepted & kKeysOption) && arg == "--keys") {
      out.keys = true;
    } else if ((accepted & kSetOption) && arg == "--set") {
      out.whole_set = true;
    } else {
      // An option outside the accepted groups, such as --keys given to validate, gets the same
      // message as a misspelled one.
      problem = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

}  // namespace qs::levels
