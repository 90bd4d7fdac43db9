// Solves every board of an XSB file (or the ones chosen with --boards), each in its own
// child process on one core, and prints per board the CPU time, positions, positions per
// second, peak memory and pushes, then the total, the median, the worst board and the
// boards given up.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "solver/xsb.h"

namespace {

// One board to solve, with the title shown in the last column of the table; when no comment line
// lies above the board, the title stays "board at line N".
struct Board {
  std::string title;
  qs::BoardMatrix matrix;
};

// What one board's run reports. The outcome stays "crashed" unless the child exits with status 0
// and its whole reply line parses. The CPU and memory fields come from wait4 even then.
struct Result {
  std::string outcome = "crashed";
  int pushes = 0, moves = 0;
  unsigned long long nodes = 0;
  double cpu_seconds = 0;
  double peak_mb = 0;
};

// The boards of the file, each titled by the last comment line above it.
bool ReadBoards(const std::string& path, std::vector<Board>& boards) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot read\n";
    return false;
  }
  // The file is read once and used twice: parsed for the boards, then split into lines to look up
  // the titles.
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<qs::solver::XsbLevel> levels;
  if (const qs::solver::XsbError error = qs::solver::ParseXsb(text.str(), levels); !error.ok()) {
    std::cerr << path << ':' << error.line << ": " << error.reason << '\n';
    return false;
  }
  // lines[k] holds file line k + 1, so the 1-based line numbers in XsbLevel index it as lines[line
  // - 1].
  std::vector<std::string> lines;
  std::istringstream stream(text.str());
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  for (const qs::solver::XsbLevel& level : levels) {
    Board board{"board at line " + std::to_string(level.first_line), level.board};
    for (int line = level.first_line - 1; line >= 1; --line) {
      const std::string& text_line = lines[line - 1];
      if (text_line.rfind(";", 0) == 0) {
        // Skips every leading ';' and space, so ";; Level 3" gives the title "Level 3".
        board.title = text_line.substr(text_line.find_first_not_of("; "));
        break;
      }
    }
    boards.push_back(board);
  }
  return true;
}

// These words are the outcomes the child writes to the pipe and that main compares against. "?" is
// returned only for a value outside the three enumerators.
const char* OutcomeName(qs::solver::Outcome outcome) {
  switch (outcome) {
    case qs::solver::Outcome::kSolved: return "solved";
    case qs::solver::Outcome::kNoSolution: return "no-solution";
    case qs::solver::Outcome::kGaveUp: return "gave-up";
  }
  return "?";
}

// Solves in a child process so that its CPU time and peak memory are its own.
Result SolveInChild(const Board& board, const qs::solver::SolveLimits& limits) {
  // The pipe carries one text line from the child to the parent. If pipe fails, the board is
  // reported as "crashed" with zero time.
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // From here on the child only solves, writes its reply and leaves through _exit. _exit skips
    // stdio flushing, so output still buffered in the copy of the parent's stdout is not printed a
    // second time.
    const qs::solver::Solution solution = qs::solver::Solve(board.matrix, limits);
    char line[256];
    // "solved-p": fewest pushes, but the moves search ran out and the moves may not be the fewest.
    const bool pushes_only = solution.outcome == qs::solver::Outcome::kSolved && !solution.moves_optimal &&
                             limits.fewest_moves;
    // The reply is "<outcome> <pushes> <moves> <nodes>\n", for example "solved 12 40 35120".
    const int length = std::snprintf(line, sizeof line, "%s %d %d %llu\n",
                                     pushes_only ? "solved-p" : OutcomeName(solution.outcome),
                                     solution.pushes, solution.moves,
                                     static_cast<unsigned long long>(solution.nodes));
    // A short write ends the child with status 1, which the parent reports as "crashed".
    if (write(fds[1], line, static_cast<size_t>(length)) != length) _exit(1);
    _exit(0);
  }
  // The parent must close its own write end. Otherwise read would never see end of file, because
  // the parent itself would still hold a writer.
  close(fds[1]);
  Result result;
  std::string reply;
  char buffer[256];
  // Reads until end of file, which comes when the child exits. If fork failed, the write end is
  // already closed, so this loop ends at once.
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  rusage usage{};
  // wait4 reaps this child and returns its own resource usage. The time and ru_maxrss therefore
  // belong to this board alone, not to the parent or to earlier boards.
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return result;
  // User time plus system time, with seconds and microseconds added separately. For example, 1 s
  // 600000 µs user and 0 s 500000 µs system give 1 + 1.1 = 2.1 s.
  result.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes.
  result.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::istringstream fields(reply);
  std::string outcome;
  // A child killed by a signal, or a reply missing a field, keeps "crashed". The extraction may
  // still have overwritten pushes or moves before it failed.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
      fields >> outcome >> result.pushes >> result.moves >> result.nodes) {
    result.outcome = outcome;
  }
  return result;
}

// The boards named in `list` (comma-separated: numbers from 1 in file order, or
// titles), in file order; false, with a message, when an entry names no board.
bool ChooseBoards(const std::string& list, const std::vector<Board>& boards, std::vector<size_t>& chosen) {
  // Marks are kept per board index, so duplicates collapse and the chosen boards come out in file
  // order. For example, "3,1,3" gives indices 0 and 2.
  std::vector<bool> wanted(boards.size(), false);
  std::istringstream entries(list);
  for (std::string entry; std::getline(entries, entry, ',');) {
    // Empty entries, as in "1,,2" or after a trailing comma, are skipped.
    if (entry.empty()) continue;
    bool found = false;
    // An entry of only digits and under 9 characters is read as a number, which keeps stoul well
    // within range. Longer digit strings, and any other text, are matched exactly against titles,
    // and one title may select several boards.
    if (entry.find_first_not_of("0123456789") == std::string::npos && entry.size() < 9) {
      const size_t number = std::stoul(entry);
      // 0 and numbers above the board count name no board.
      found = number >= 1 && number <= boards.size();
      if (found) wanted[number - 1] = true;
    } else {
      for (size_t i = 0; i < boards.size(); ++i) {
        if (boards[i].title == entry) wanted[i] = found = true;
      }
    }
    if (!found) {
      std::cerr << "--boards: no board " << entry << " (numbers run from 1 to " << boards.size() << ")\n";
      return false;
    }
  }
  for (size_t i = 0; i < boards.size(); ++i) {
    if (wanted[i]) chosen.push_back(i);
  }
  return true;
}

// Exit code 2, the same as for an unreadable file or a bad --boards list.
int Usage() {
  std::cerr << "usage: bench_solve_practice_boards FILE.xsb [--boards N,N,TITLE...] [--max-memory MB]\n"
               "       [--max-seconds S] [--pushes-only]\n"
               "       [--[no-]cheap-bound] [--[no-]closed-deadlocks] [--[no-]bipartite-deadlocks]\n"
               "       [--[no-]place-deadlocks] [--[no-]pi-corrals] [--[no-]tunnel-macros] [--[no-]pair-penalties]\n"
               "       [--pair-penalties-after N] [--[no-]place-groups] [--place-groups-after N]\n"
               "       [--place-group-entries N] [--[no-]goal-perimeter] [--goal-perimeter-after N]\n"
               "       [--goal-perimeter-positions N]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string path, board_list;
  bool board_list_given = false;
  qs::solver::SolveLimits limits;
  // An option that takes a value needs one after it; otherwise it falls through to Usage. For the
  // on/off pairs, the last one given wins.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--boards" && i + 1 < argc) {
      board_list = argv[++i];
      board_list_given = true;
    } else if (arg == "--max-memory" && i + 1 < argc) {
      // Megabytes are shifted into bytes: 512 becomes 536870912.
      limits.max_memory_bytes = std::stoull(argv[++i]) << 20;
    } else if (arg == "--max-seconds" && i + 1 < argc) {
      limits.max_seconds = std::stod(argv[++i]);
    } else if (arg == "--pushes-only") {
      // With fewest_moves off, the child never reports "solved-p".
      limits.fewest_moves = false;
    } else if (arg == "--cheap-bound" || arg == "--no-cheap-bound") {
      limits.prunings.cheap_bound = arg == "--cheap-bound";
    } else if (arg == "--closed-deadlocks" || arg == "--no-closed-deadlocks") {
      limits.prunings.closed_deadlocks = arg == "--closed-deadlocks";
    } else if (arg == "--bipartite-deadlocks" || arg == "--no-bipartite-deadlocks") {
      limits.prunings.bipartite_deadlocks = arg == "--bipartite-deadlocks";
    } else if (arg == "--place-deadlocks" || arg == "--no-place-deadlocks") {
      limits.prunings.place_deadlocks = arg == "--place-deadlocks";
    } else if (arg == "--pi-corrals" || arg == "--no-pi-corrals") {
      limits.prunings.pi_corrals = arg == "--pi-corrals";
    } else if (arg == "--tunnel-macros" || arg == "--no-tunnel-macros") {
      limits.prunings.tunnel_macros = arg == "--tunnel-macros";
    } else if (arg == "--pair-penalties" || arg == "--no-pair-penalties") {
      limits.prunings.pair_penalties = arg == "--pair-penalties";
    } else if (arg == "--pair-penalties-after" && i + 1 < argc) {
      limits.prunings.pair_penalties_after = std::stoi(argv[++i]);
    } else if (arg == "--place-groups" || arg == "--no-place-groups") {
      limits.prunings.place_groups = arg == "--place-groups";
    } else if (arg == "--place-groups-after" && i + 1 < argc) {
      limits.prunings.place_groups_after = std::stoi(argv[++i]);
    } else if (arg == "--place-group-entries" && i + 1 < argc) {
      limits.prunings.place_group_entries = std::stoi(argv[++i]);
    } else if (arg == "--goal-perimeter" || arg == "--no-goal-perimeter") {
      limits.prunings.goal_perimeter = arg == "--goal-perimeter";
    } else if (arg == "--goal-perimeter-after" && i + 1 < argc) {
      limits.prunings.goal_perimeter_after = std::stoi(argv[++i]);
    } else if (arg == "--goal-perimeter-positions" && i + 1 < argc) {
      limits.prunings.goal_perimeter_positions = std::stoi(argv[++i]);
    } else if (!arg.empty() && arg[0] != '-' && path.empty()) {
      path = arg;
    } else {
      return Usage();
    }
  }
  if (path.empty()) return Usage();
  std::vector<Board> boards;
  if (!ReadBoards(path, boards)) return 2;
  std::vector<size_t> chosen;
  // With no --boards, every board is solved. A --boards list made only of commas is given but
  // chooses nothing.
  if (!board_list_given) {
    for (size_t i = 0; i < boards.size(); ++i) chosen.push_back(i);
  } else if (!ChooseBoards(board_list, boards, chosen)) {
    return 2;
  }

  std::vector<Result> results;
  std::printf("%4s %-9s %6s %6s %12s %9s %10s %8s  %s\n", "#", "outcome", "pushes", "moves", "positions",
              "cpu_s", "pos_per_s", "peak_MB", "board");
  // Boards run one at a time, each in a fresh child. Flushing after each row shows the row at once
  // and leaves nothing buffered for the next fork to copy.
  for (const size_t i : chosen) {
    const Result result = SolveInChild(boards[i], limits);
    results.push_back(result);
    // The rate is 0 when no CPU time was measured, for example when pipe or wait4 failed.
    const double rate = result.cpu_seconds > 0 ? static_cast<double>(result.nodes) / result.cpu_seconds : 0.0;
    std::printf("%4zu %-9s %6d %6d %12llu %9.3f %10.0f %8.1f  %s\n", i + 1, result.outcome.c_str(), result.pushes,
                result.moves, result.nodes, result.cpu_seconds, rate, result.peak_mb, boards[i].title.c_str());
    std::fflush(stdout);
  }
  std::vector<double> times;
  double total = 0, peak = 0;
  size_t worst = 0;
  // worst indexes results, not boards, and chosen[worst] maps it back to the board. On ties the
  // earliest board is kept.
  for (size_t i = 0; i < results.size(); ++i) {
    times.push_back(results[i].cpu_seconds);
    total += results[i].cpu_seconds;
    peak = std::max(peak, results[i].peak_mb);
    if (results[i].cpu_seconds > results[worst].cpu_seconds) worst = i;
  }
  // The median takes the upper middle: times 1, 2, 3, 4 give times[2] = 3.
  std::sort(times.begin(), times.end());
  std::printf("\nboards %zu, total CPU %.2f s, median %.3f s, peak memory %.1f MB\n", results.size(), total,
              times.empty() ? 0.0 : times[times.size() / 2], peak);
  if (!results.empty()) {
    std::printf("worst: #%zu %.3f s  %s\n", chosen[worst] + 1, results[worst].cpu_seconds,
                boards[chosen[worst]].title.c_str());
  }
  int gave_up = 0, not_proven = 0;
  for (size_t i = 0; i < results.size(); ++i) {
    // Every outcome other than "solved" and "solved-p" counts as gave_up, including "no-solution",
    // "gave-up" and "crashed".
    if (results[i].outcome == "solved") continue;
    // solved-p: fewest pushes found, but the moves were not proven the fewest.
    (results[i].outcome == "solved-p" ? not_proven : gave_up) += 1;
    std::printf("not solved: #%zu %s  %s\n", chosen[i] + 1, results[i].outcome.c_str(),
                boards[chosen[i]].title.c_str());
  }
  std::printf("gave up or failed: %d, moves not proven the fewest: %d\n", gave_up, not_proven);
  return 0;
}
