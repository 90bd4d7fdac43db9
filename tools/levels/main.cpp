// quarrystep-levels: entry point and help text.
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/level_commands.h"

namespace {

constexpr const char* kHelp = R"(quarrystep-levels: inspect, convert, check and solve Quarrystep level files.

Usage:
  quarrystep-levels show FILE N          print level N of FILE as XSB
  quarrystep-levels import IN.xsb OUT    write the levels of an XSB file as level lines (CR LF)
  quarrystep-levels export FILE OUT.xsb  write every level of FILE as XSB
  quarrystep-levels validate FILE        check every level of FILE
  quarrystep-levels solve FILE N         print the best solution of level N

FILE is a level-set file such as data/origin.dat: one level per line, 100 cell
characters each, lines ending in CR LF.

XSB: '#' wall, '@' worker, '+' worker on a place, '$' box, '*' box on a place,
'.' place, ' ' floor ('-' and '_' also read as floor). Levels in an XSB file are
separated by blank lines or by title/comment lines. A level smaller than 10 x 10
is placed top-left and padded with floor; a larger one is refused.

validate checks that each level has exactly one worker, is enclosed by walls
(the worker cannot reach the board's edge), has at most 10 boxes and at least as
many boxes as places, and is solvable.

solve prints a solution with the fewest pushes and, among those, the fewest
moves, as a LURD string, then its move and push counts. Lower-case letters are
walks, upper-case letters pushes:
  u/U  row - 1     (up on the board, toward row 1)
  d/D  row + 1     (down, toward row 10)
  l/L  column - 1  (left, toward column 1)
  r/R  column + 1  (right, toward column 10)
Rows 1..10 run top to bottom and columns 1..10 left to right, as printed by show.

Exit status: 0 fine, 1 a level fails its check or has no solution,
2 unusable input (missing file, malformed level line or XSB, bad arguments).
)";

int Usage(const std::string& problem) {
  std::cerr << "quarrystep-levels: " << problem << "\n\n" << kHelp;
  return qs::levels::kExitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command given");
  const std::string& command = args[0];
  if (command == "help" || command == "--help" || command == "-h") {
    std::cout << kHelp;
    return qs::levels::kExitOk;
  }
  auto need = [&](size_t count) { return args.size() == count + 1; };
  if (command == "show" && need(2)) return qs::levels::ShowLevel(args[1], args[2]);
  if (command == "import" && need(2)) return qs::levels::ImportXsb(args[1], args[2]);
  if (command == "export" && need(2)) return qs::levels::ExportXsb(args[1], args[2]);
  if (command == "validate" && need(1)) return qs::levels::ValidateLevels(args[1]);
  if (command == "solve" && need(2)) return qs::levels::SolveLevel(args[1], args[2]);
  return Usage("unknown command or wrong number of arguments: " + command);
}
