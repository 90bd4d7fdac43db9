// quarrystep-levels: entry point, command table and help text.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/level_commands.h"
#include "tools/levels/set_maintenance.h"
#include "tools/levels/tool_options.h"

namespace {

using qs::levels::ToolOptions;

// Printed to stdout for help and appended to stderr after every usage problem. The usage lines and
// the option list here should match the operand counts and option groups in the command table in
// main.
constexpr const char* kHelp = R"(quarrystep-levels: inspect, convert, check and solve Quarrystep level files.

Usage:
  quarrystep-levels show FILE N               print level N of FILE as XSB
  quarrystep-levels import IN.xsb OUT         write the levels of an XSB file as level lines (CR LF)
  quarrystep-levels export FILE OUT.xsb       write every level of FILE as XSB
  quarrystep-levels validate [OPTIONS] FILE   check every level of FILE
  quarrystep-levels solve [OPTIONS] FILE N    print the best solution of level N
  quarrystep-levels audit [OPTIONS] FILE      print each level's figures and check the set's targets
  quarrystep-levels append FILE MAP.qst       add the board of a user map as the last level of FILE
  quarrystep-levels transpose IN OUT          write levels 1..100 of IN mirrored about the diagonal

FILE is a level-set file such as data/origin.dat: one level per line, 100 cell
characters each, lines ending in CR LF.

XSB: '#' wall, '@' worker, '+' worker on a place, '$' box, '*' box on a place,
'.' place, ' ' floor ('-' and '_' also read as floor). Levels in an XSB file are
separated by blank lines or by title/comment lines. A level smaller than 10 x 10
is placed top-left and padded with floor; a larger one is refused, and so is a
board row with a stray character in it. import checks each level as validate
does before it searches (one worker, enclosed, at most 10 boxes, places) and
writes nothing when one fails.

validate says how many levels FILE holds, then checks that each level has exactly
one worker, is enclosed by walls (the worker cannot reach the board's edge), has at
most 10 boxes and at least as many boxes as places, and is solvable; for each it
prints the pushes, the CPU time, the positions searched and the peak memory.
With --set, and always for a file named origin.dat, FILE must also be a whole
level set: exactly 100 lines, each ending in CR LF.

solve prints a solution with the fewest pushes and, among those, the fewest
moves, as a LURD string, then its move and push counts and the search's CPU time,
positions and peak memory. Lower-case letters are walks, upper-case letters pushes:
  u/U  row - 1     (up on the board, toward row 1)
  d/D  row + 1     (down, toward row 10)
  l/L  column - 1  (left, toward column 1)
  r/R  column + 1  (right, toward column 10)
Rows 1..10 run top to bottom and columns 1..10 left to right, as printed by show.
These are board directions, not arrow keys: at the game's default camera u is the
Right key, d Left, l Up and r Down. --keys prints the solution as those keys.
When the search for the fewest moves runs out of budget, solve runs the faster
search for the fewest pushes alone, prints its solution and says that its moves
may not be the fewest. With --max-seconds, the first search stops at two thirds
of the time, to leave the second one the rest.

audit solves every level of FILE (fewest pushes, then fewest moves) and prints
for each its boxes, pushes, moves, slack (the pushes beyond the cheapest pairing of
boxes with distinct places, each box's pushes counted as if it were alone), box
changes (pushes of another box than the one pushed before), untouched floor (cells
of the room the solution never stands a worker or a box on), idle boxes (never
pushed) and the positions searched; then the means of each block of ten levels, and
checks the set's targets, each named by its rule:
  solvable      every level solved
  level-shape   one worker, enclosed, at most 10 boxes, places (as validate)
  level-lines   (--set, or a file named origin.dat) exactly 100 CR LF lines
  block-pushes  mean pushes of levels 1-10 .. 91-100 at least
                4, 10, 17, 25, 33, 42, 52, 63, 76, 95
  first-lesson  level 1: one box, 3-6 pushes, no untouched floor
  last-level    level 100: at least 100 pushes and 8 boxes
  slack         from level 11 on, slack at least 2
  final-slack   levels 91-100: mean slack at least 25
  idle-box      no box that the solution never moves
  push-drop     no level under 75 % of the median pushes of the five before it
  same-board    no two levels the same under turns, mirrors and shifts
  late-boxes    levels 81-100: at least 7 boxes on average
Rules about levels FILE does not reach (a block not complete, level 100) are not
checked. It exits 1 naming the failing rules.

append and transpose are the game's hidden Append and Rotate tools. append ends
an unterminated last line of FILE before it adds the map's board as one CR LF line,
and puts that line before an end-of-file mark (byte 26), where the game stops
reading; transpose writes cell (row i, column j) of each level as cell (row j,
column i), the worker's code as read, as 100 CR LF lines, the last level of a
shorter set filling the rest, and refuses a file with bare LF line ends. Both
replace their file whole or not at all.

Options of validate, solve and audit:
  --max-memory MB   memory the search may allocate (default 1024)
  --max-seconds S   CPU seconds per level (default: no limit)
  --pushes-only     fewest pushes only; moves are not minimised (validate's default)
  --keys            (solve) the solution as arrow keys: Up, Down, Left, Right
  --set             (validate, audit) FILE must be a whole level set of 100 CR LF lines

Exit status: 0 fine, 1 a level fails its check or has no solution,
2 unusable input (missing file, malformed level line or XSB, bad arguments),
3 gave up within the limits without deciding a level.
)";

// Prints the problem, a blank line and the whole help text to stderr, then returns kExitBadInput
// (2). Every argument error therefore exits with 2.
int Usage(const std::string& problem) {
  std::cerr << "quarrystep-levels: " << problem << "\n\n" << kHelp;
  return qs::levels::kExitBadInput;
}

// One row of the dispatch table. name is matched exactly against the first argument. operands is
// the count required once options are removed. options holds the OptionGroup bits given to
// ParseToolOptions, which reports any other option as unknown.
struct Command {
  const char* name;
  size_t operands;
  unsigned options;  // qs::levels::OptionGroup bits
  // Indexes operands directly. main calls it only after the operand count equals operands.
  std::function<int(const ToolOptions&)> run;
};

}  // namespace

// args drops the program name, so args[0] is the command. Everything after the command goes to
// ParseToolOptions and then to the matching command.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // No arguments at all exit with 2 and print the help text.
  if (args.empty()) return Usage("no command given");
  const std::string& command = args[0];
  // The help forms are checked before the table. Any further arguments are ignored, and the help
  // goes to stdout with exit 0, not to stderr.
  if (command == "help" || command == "--help" || command == "-h") {
    std::cout << kHelp;
    return qs::levels::kExitOk;
  }
  using namespace qs::levels;
  // show, import, export, append and transpose accept no option groups, so any argument starting
  // with "--" is rejected for them. validate and audit take the budget options and --set; solve
  // takes the budget options and --keys.
  const Command commands[] = {
      {"show", 2, 0, [](const ToolOptions& o) { return ShowLevel(o.operands[0], o.operands[1]); }},
      {"import", 2, 0, [](const ToolOptions& o) { return ImportXsb(o.operands[0], o.operands[1]); }},
      {"export", 2, 0, [](const ToolOptions& o) { return ExportXsb(o.operands[0], o.operands[1]); }},
      {"validate", 1, kBudgetOptions | kSetOption,
       [](const ToolOptions& o) { return ValidateLevels(o.operands[0], o); }},
      {"solve", 2, kBudgetOptions | kKeysOption,
       [](const ToolOptions& o) { return SolveLevel(o.operands[0], o.operands[1], o); }},
      {"audit", 1, kBudgetOptions | kSetOption,
       [](const ToolOptions& o) { return AuditLevels(o.operands[0], o); }},
      {"append", 2, 0, [](const ToolOptions& o) { return AppendMap(o.operands[0], o.operands[1]); }},
      {"transpose", 2, 0, [](const ToolOptions& o) { return TransposeSet(o.operands[0], o.operands[1]); }},
  };
  // Linear scan with case-sensitive, exact matching; the first matching entry runs.
  for (const Command& entry : commands) {
    if (command != entry.name) continue;
    ToolOptions options;
    // validate only needs to know that a level is solvable: the cheaper search.
    if (command == "validate") options.limits.fewest_moves = false;
    std::string problem;
    // Options and operands may interleave: "solve FILE --keys 7" gives operands FILE and 7.
    if (!ParseToolOptions({args.begin() + 1, args.end()}, entry.options, options, problem)) {
      return Usage(command + ": " + problem);
    }
    // Counted after parsing, so options and their values don't count. "show FILE" exits with 2
    // here.
    if (options.operands.size() != entry.operands) return Usage(command + ": wrong number of arguments");
    // The command's own return value becomes the process exit status.
    return entry.run(options);
  }
  // Reached only when no table entry matched, which exits with 2.
  return Usage("unknown command: " + command);
}
