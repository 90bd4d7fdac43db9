// show, import, export, validate and solve over level-set files.
#include "tools/levels/level_commands.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <vector>

#include "base/file_io.h"
#include "game/level_file.h"
#include "solver/level_check.h"
#include "solver/level_figures.h"
#include "solver/level_set.h"
#include "solver/set_targets.h"
#include "solver/solver.h"
#include "solver/xsb.h"

namespace qs::levels {
namespace {

using solver::Outcome;

// The number of CR LF lines a whole level set must have.
constexpr int kLevelSetSize = 100;

// The message for a line feed with no carriage return before it, on line `line`.
std::string BareLineFeed(const std::string& path, int line) {
  return path + ':' + std::to_string(line) +
         ": a line feed with no carriage return before it; the game reads what follows as part of"
         " this line (level-set lines end in CR LF)";
}

// The reader's message is printed as it stands. `lines` is optional for callers that need no line
// counts.
bool LoadSet(const std::string& path, std::vector<BoardMatrix>& levels, solver::LevelSetLines* lines = nullptr) {
  if (solver::LevelSetError error = solver::ReadLevelSet(path, levels, lines); !error.ok()) {
    std::cerr << error.message << '\n';
    return false;
  }
  return true;
}

// A set to show, export or solve from: one whose lines the game would run together
// is refused, since its levels are not the ones the file seems to hold.
bool LoadWholeLines(const std::string& path, std::vector<BoardMatrix>& levels) {
  solver::LevelSetLines lines;
  if (!LoadSet(path, levels, &lines)) return false;
  // A positive value is the line of the first bare line feed; 0 means there is none.
  if (lines.first_bare_lf > 0) {
    std::cerr << BareLineFeed(path, lines.first_bare_lf) << '\n';
    return false;
  }
  return true;
}

// Parses a level number in 1..count; prints the reason when it is not one.
bool ParseLevelNumber(const std::string& text, int count, const std::string& path, int& number) {
  try {
    size_t used = 0;
    // std::stoi throws when the text holds no number or it is out of range, which lands in the
    // catch. Checking `used` rejects trailing text such as "3x".
    number = std::stoi(text, &used);
    if (used == text.size() && number >= 1 && number <= count) return true;
  } catch (const std::exception&) {
  }
  std::cerr << path << ": there is no level \"" << text << "\"; the file holds levels 1.."
            << count << '\n';
  return false;
}

bool WriteOut(const std::string& path, const std::string& bytes) {
  // The file is written atomically, and the failure message is passed on.
  if (FileResult result = WriteFileAtomically(path, bytes); !result) {
    std::cerr << path << ": cannot write: " << result.message << '\n';
    return false;
  }
  return true;
}

// "CPU 0.12 s, 3456 positions, peak memory 1.2 MB"
std::string Effort(const solver::Solution& solution) {
  char text[160];
  // The 160-byte buffer holds the three figures with room to spare.
  std::snprintf(text, sizeof text, "CPU %.3f s, %llu positions, peak memory %.1f MB", solution.cpu_seconds,
                static_cast<unsigned long long>(solution.nodes),
                static_cast<double>(solution.peak_memory_bytes) / (1024.0 * 1024.0));
  return text;
}

}  // namespace

std::string ArrowKeys(const std::string& lurd) {
  // At the default camera the board's rows run along the Left/Right keys (Right goes
  // toward row 1) and its columns along Up/Down (Down goes toward column 10).
  auto key = [](char letter) -> const char* {
    // Case is folded, so pushes and walks give the same key. Letters outside LURD give no key.
    switch (letter | 0x20) {
      case 'u': return "Right";
      case 'd': return "Left";
      case 'l': return "Up";
      case 'r': return "Down";
      default: return nullptr;
    }
  };
  std::string text;
  for (size_t i = 0; i < lurd.size();) {
    const char* name = key(lurd[i]);
    size_t run = 1;
    while (i + run < lurd.size() && key(lurd[i + run]) == name) ++run;
    // A run of letters outside LURD is passed over without output.
    if (name) {
      if (!text.empty()) text += ", ";
      text += name;
      if (run > 1) text += " x" + std::to_string(run);
    }
    i += run;
  }
  return text;
}

int ShowLevel(const std::string& path, const std::string& number_text) {
  std::vector<BoardMatrix> levels;
  int number = 0;
  if (!LoadWholeLines(path, levels) ||
      !ParseLevelNumber(number_text, static_cast<int>(levels.size()), path, number)) {
    return kExitBadInput;
  }
  // Level numbers start at 1.
  std::cout << solver::FormatXsb(levels[number - 1]);
  return kExitOk;
}

int ImportXsb(const std::string& xsb_path, const std::string& out_path) {
  std::string text;
  if (FileResult read = ReadWholeFile(xsb_path, text); !read) {
    std::cerr << xsb_path << ": " << read.message << '\n';
    return kExitBadInput;
  }
  std::vector<solver::XsbLevel> parsed;
  if (solver::XsbError error = solver::ParseXsb(text, parsed); !error.ok()) {
    std::cerr << xsb_path;
    if (error.line > 0) std::cerr << ':' << error.line;
    std::cerr << ": " << error.reason << '\n';
    return kExitBadInput;
  }
  // The checks validate makes before it searches; a file with a broken level is not written.
  int failing = 0;
  // Problems are printed with the level's first XSB line; `failing` counts levels, not problems.
  for (size_t i = 0; i < parsed.size(); ++i) {
    const std::vector<std::string> problems = solver::LevelShapeProblems(parsed[i].board);
    for (const std::string& problem : problems) {
      std::cerr << xsb_path << ':' << parsed[i].first_line << ": level " << i + 1 << ' ' << problem << '\n';
    }
    failing += problems.empty() ? 0 : 1;
  }
  if (failing > 0) {
    std::cerr << failing << " of " << parsed.size() << " level(s) failing; nothing written to " << out_path << '\n';
    return kExitLevelFails;
  }
  std::vector<BoardMatrix> boards;
  for (const solver::XsbLevel& level : parsed) boards.push_back(level.board);
  // A failed write counts as bad input.
  if (!WriteOut(out_path, solver::EncodeLevelSet(boards))) return kExitBadInput;
  std::cout << "Wrote " << boards.size() << " level(s) to " << out_path << '\n';
  return kExitOk;
}

int ExportXsb(const std::string& path, const std::string& out_path) {
  std::vector<BoardMatrix> levels;
  if (!LoadWholeLines(path, levels)) return kExitBadInput;
  std::string text;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) text += '\n';
    // Each level gets a "; Level n" comment and a blank line, and a blank line separates it from
    // the one before.
    text += "; Level " + std::to_string(i + 1) + "\n\n";
    text += solver::FormatXsb(levels[i]);
  }
  if (!WriteOut(out_path, text)) return kExitBadInput;
  std::cout << "Wrote " << levels.size() << " level(s) to " << out_path << '\n';
  return kExitOk;
}

int ValidateLevels(const std::string& path, const ToolOptions& options) {
  std::vector<BoardMatrix> levels;
  solver::LevelSetLines lines;
  // Uses LoadSet, not LoadWholeLines, so a file with a bare line feed is still checked level by
  // level while the set itself fails.
  if (!LoadSet(path, levels, &lines)) return kExitBadInput;
  // A file named origin.dat is always checked as a whole set.
  const bool whole_set = options.whole_set || std::filesystem::path(path).filename() == "origin.dat";
  std::cout << path << ": holds " << levels.size() << " level(s); " << lines.crlf
            << " line(s) end in CR LF\n";
  bool set_fails = false;
  if (lines.first_bare_lf > 0) {
    std::cout << BareLineFeed(path, lines.first_bare_lf) << '\n';
    set_fails = true;
  }
  // Exactly 100 CR LF lines and no line ending otherwise.
  if (whole_set && (lines.crlf != kLevelSetSize || lines.other != 0)) {
    std::cout << path << ": a level set needs exactly " << kLevelSetSize << " lines ending in CR LF; this file has "
              << lines.crlf << (lines.other ? " and " + std::to_string(lines.other) + " ending otherwise" : "")
              << '\n';
    set_fails = true;
  }
  int failing = 0, undecided = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    const solver::LevelReport report = solver::CheckLevel(levels[i], options.limits);
    const std::string where = path + ':' + std::to_string(i + 1) + ": level " + std::to_string(i + 1) + ' ';
    for (const std::string& problem : report.problems) std::cout << where << problem << '\n';
    // No nodes means the level failed before any search, for example on its shape.
    const bool searched = report.solution.nodes > 0;
    if (report.ok()) {
      std::cout << where << "ok, " << report.solution.pushes << " pushes";
      if (options.limits.fewest_moves) std::cout << ", " << report.solution.moves << " moves";
      std::cout << "; " << Effort(report.solution) << '\n';
    } else if (searched) {
      std::cout << where << "searched: " << Effort(report.solution) << '\n';
    }
    if (report.ok()) continue;
    // Only a search that gave up counts as undecided; every other failure counts as failing.
    if (report.solution.outcome == Outcome::kGaveUp && searched) {
      ++undecided;
    } else {
      ++failing;
    }
  }
  std::cout << levels.size() << " level(s) checked, " << failing << " failing, " << undecided
            << " undecided within the limits\n";
  // Failing levels or a failing set outrank undecided levels in the exit status.
  if (failing > 0 || set_fails) return kExitLevelFails;
  return undecided > 0 ? kExitGaveUp : kExitOk;
}

int SolveLevel(const std::string& path, const std::string& number_text, const ToolOptions& options) {
  std::vector<BoardMatrix> levels;
  int number = 0;
  if (!LoadWholeLines(path, levels) ||
      !ParseLevelNumber(number_text, static_cast<int>(levels.size()), path, number)) {
    return kExitBadInput;
  }
  const solver::Solution solution = solver::Solve(levels[number - 1], options.limits);
  const std::string where = path + ':' + std::to_string(number) + ": level " + std::to_string(number);
  switch (solution.outcome) {
    case Outcome::kSolved:
      // `keys` prints arrow-key names instead of the LURD letters.
      std::cout << (options.keys ? ArrowKeys(solution.lurd) : solution.lurd) << '\n'
                << "moves " << solution.moves;
      if (!options.limits.fewest_moves) {
        std::cout << " (fewest pushes only; moves not minimised)";
      } else if (!solution.moves_optimal) {
        std::cout << " (may not be the fewest: the fewest-moves search ran out of budget)";
      }
      std::cout << ", pushes " << solution.pushes << '\n' << Effort(solution) << '\n';
      return kExitOk;
    case Outcome::kNoSolution:
      std::cout << where << " has no solution";
      if (!solution.reason.empty()) std::cout << " (" << solution.reason << ')';
      std::cout << '\n' << Effort(solution) << '\n';
      return kExitLevelFails;
    case Outcome::kGaveUp:
      std::cout << where << " undecided: gave up within the limits\n" << Effort(solution) << '\n';
      return kExitGaveUp;
  }
  // Reached only by an outcome outside the three handled above.
  return kExitLevelFails;
}

int AuditLevels(const std::string& path, const ToolOptions& options) {
  std::vector<BoardMatrix> levels;
  solver::LevelSetLines lines;
  if (!LoadSet(path, levels, &lines)) return kExitBadInput;
  std::vector<solver::TargetFailure> failures;
  // Line and shape problems are gathered with the set targets and printed together at the end.
  const bool whole_set = options.whole_set || std::filesystem::path(path).filename() == "origin.dat";
  if (lines.first_bare_lf > 0) failures.push_back({"level-lines", BareLineFeed(path, lines.first_bare_lf)});
  if (whole_set && (lines.crlf != kLevelSetSize || lines.other != 0)) {
    failures.push_back({"level-lines", "a level set needs exactly 100 lines ending in CR LF; this file has " +
                                           std::to_string(lines.crlf) + " and " + std::to_string(lines.other) +
                                           " ending otherwise"});
  }
  std::printf("%5s %5s %6s %6s %5s %7s %9s %4s %10s\n", "level", "boxes", "pushes", "moves", "slack", "changes",
              "untouched", "idle", "positions");
  std::vector<solver::LevelFigures> figures;
  for (size_t i = 0; i < levels.size(); ++i) {
    for (const std::string& problem : solver::LevelShapeProblems(levels[i])) {
      failures.push_back({"level-shape", "level " + std::to_string(i + 1) + " " + problem});
    }
    figures.push_back(solver::MeasureLevel(levels[i], options.limits));
    const solver::LevelFigures& f = figures.back();
    // An unsolved level shows dashes, yet its figures still go into the block averages below.
    if (!f.solved) {
      std::printf("%5zu %5d %6s %6s %5s %7s %9s %4s %10llu\n", i + 1, f.boxes, "-", "-", "-", "-", "-", "-",
                  static_cast<unsigned long long>(f.positions));
      continue;
    }
    // A '+' after the moves marks a fewest-moves search that ran out of budget.
    std::printf("%5zu %5d %6d %5d%c %5d %7d %9d %4d %10llu\n", i + 1, f.boxes, f.pushes, f.moves,
                f.moves_optimal ? ' ' : '+', f.slack, f.box_changes, f.untouched_floor, f.idle_boxes,
                static_cast<unsigned long long>(f.positions));
    // Flushed after each row, since measuring a level can take a long time.
    std::fflush(stdout);
  }
  std::printf("\n%7s %6s %6s %6s %7s %9s\n", "levels", "pushes", "slack", "boxes", "changes", "untouched");
  // Averages each block of kBlockSize levels, dividing by the levels actually in the block. With
  // 25 levels and blocks of 10, the last row averages levels 21-25 over 5.
  for (size_t from = 0; from < figures.size(); from += solver::kBlockSize) {
    const size_t to = std::min(figures.size(), from + solver::kBlockSize);
    double pushes = 0, slack = 0, boxes = 0, changes = 0, untouched = 0;
    for (size_t i = from; i < to; ++i) {
      pushes += figures[i].pushes;
      slack += figures[i].slack;
      boxes += figures[i].boxes;
      changes += figures[i].box_changes;
      untouched += figures[i].untouched_floor;
    }
    const double n = static_cast<double>(to - from);
    const std::string range = std::to_string(from + 1) + "-" + std::to_string(to);
    std::printf("%7s %6.1f %6.1f %6.1f %7.1f %9.1f\n", range.c_str(), pushes / n, slack / n, boxes / n, changes / n,
                untouched / n);
  }
  // Set-target failures are added after the line and shape problems.
  for (solver::TargetFailure& failure : solver::CheckSetTargets(figures)) failures.push_back(std::move(failure));
  std::cout << "\n(moves marked + may not be the fewest: that search ran out of budget)\n";
  if (failures.empty()) {
    std::cout << levels.size() << " level(s) audited: every target met\n";
    return kExitOk;
  }
  // Each rule name is listed once, in sorted order, however many failures it has.
  std::set<std::string> rules;
  for (const solver::TargetFailure& failure : failures) {
    std::cout << failure.rule << ": " << failure.detail << '\n';
    rules.insert(failure.rule);
  }
  std::cout << levels.size() << " level(s) audited; failing rules:";
  for (const std::string& rule : rules) std::cout << ' ' << rule;
  std::cout << '\n';
  return kExitLevelFails;
}

}  // namespace qs::levels
