// show, import, export, validate and solve over level-set files.
#include "tools/levels/level_commands.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "game/level_file.h"
#include "solver/level_check.h"
#include "solver/level_set.h"
#include "solver/solver.h"
#include "solver/xsb.h"

namespace qs::levels {
namespace {

using solver::Outcome;

bool LoadSet(const std::string& path, std::vector<BoardMatrix>& levels) {
  if (solver::LevelSetError error = solver::ReadLevelSet(path, levels); !error.ok()) {
    std::cerr << error.message << '\n';
    return false;
  }
  return true;
}

// Parses a level number in 1..count; prints the reason when it is not one.
bool ParseLevelNumber(const std::string& text, int count, const std::string& path, int& number) {
  try {
    size_t used = 0;
    number = std::stoi(text, &used);
    if (used == text.size() && number >= 1 && number <= count) return true;
  } catch (const std::exception&) {
  }
  std::cerr << path << ": there is no level \"" << text << "\"; the file holds levels 1.."
            << count << '\n';
  return false;
}

bool WriteOut(const std::string& path, const std::string& bytes) {
  if (FileResult result = WriteFileAtomically(path, bytes); !result) {
    std::cerr << path << ": cannot write: " << result.message << '\n';
    return false;
  }
  return true;
}

}  // namespace

int ShowLevel(const std::string& path, const std::string& number_text) {
  std::vector<BoardMatrix> levels;
  int number = 0;
  if (!LoadSet(path, levels) || !ParseLevelNumber(number_text, static_cast<int>(levels.size()), path, number)) {
    return kExitBadInput;
  }
  std::cout << solver::FormatXsb(levels[number - 1]);
  return kExitOk;
}

int ImportXsb(const std::string& xsb_path, const std::string& out_path) {
  std::ifstream in(xsb_path, std::ios::binary);
  if (!in) {
    std::cerr << xsb_path << ": " << SystemErrorText(errno) << '\n';
    return kExitBadInput;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<solver::XsbLevel> parsed;
  if (solver::XsbError error = solver::ParseXsb(text.str(), parsed); !error.ok()) {
    std::cerr << xsb_path;
    if (error.line > 0) std::cerr << ':' << error.line;
    std::cerr << ": " << error.reason << '\n';
    return kExitBadInput;
  }
  std::vector<BoardMatrix> boards;
  for (const solver::XsbLevel& level : parsed) boards.push_back(level.board);
  if (!WriteOut(out_path, solver::EncodeLevelSet(boards))) return kExitBadInput;
  std::cout << "Wrote " << boards.size() << " level(s) to " << out_path << '\n';
  return kExitOk;
}

int ExportXsb(const std::string& path, const std::string& out_path) {
  std::vector<BoardMatrix> levels;
  if (!LoadSet(path, levels)) return kExitBadInput;
  std::string text;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) text += '\n';
    text += "; Level " + std::to_string(i + 1) + "\n\n";
    text += solver::FormatXsb(levels[i]);
  }
  if (!WriteOut(out_path, text)) return kExitBadInput;
  std::cout << "Wrote " << levels.size() << " level(s) to " << out_path << '\n';
  return kExitOk;
}

int ValidateLevels(const std::string& path) {
  std::vector<BoardMatrix> levels;
  if (!LoadSet(path, levels)) return kExitBadInput;
  solver::SolveLimits limits;
  limits.fewest_moves = false;  // solvability only: the cheaper search
  int failing = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    const solver::LevelReport report = solver::CheckLevel(levels[i], limits);
    for (const std::string& problem : report.problems) {
      std::cout << path << ':' << i + 1 << ": level " << i + 1 << ' ' << problem << '\n';
    }
    if (!report.ok()) ++failing;
  }
  std::cout << levels.size() << " level(s) checked, " << failing << " failing\n";
  return failing == 0 ? kExitOk : kExitLevelFails;
}

int SolveLevel(const std::string& path, const std::string& number_text) {
  std::vector<BoardMatrix> levels;
  int number = 0;
  if (!LoadSet(path, levels) || !ParseLevelNumber(number_text, static_cast<int>(levels.size()), path, number)) {
    return kExitBadInput;
  }
  const solver::Solution solution = solver::Solve(levels[number - 1]);
  switch (solution.outcome) {
    case Outcome::kSolved:
      std::cout << solution.lurd << '\n'
                << "moves " << solution.moves << ", pushes " << solution.pushes << '\n';
      return kExitOk;
    case Outcome::kNoSolution:
      std::cout << path << ':' << number << ": level " << number << " has no solution";
      if (!solution.reason.empty()) std::cout << " (" << solution.reason << ')';
      std::cout << '\n';
      return kExitLevelFails;
    case Outcome::kGaveUp:
      std::cout << path << ':' << number << ": gave up after " << solution.nodes
                << " positions without deciding level " << number << '\n';
      return kExitLevelFails;
  }
  return kExitLevelFails;
}

}  // namespace qs::levels
