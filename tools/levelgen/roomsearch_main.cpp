// quarrystep-roomsearch: the improving room search from a seed, appending every verified
// room to a candidate file and printing progress (rooms scored, best per box count).
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "solver/level_set.h"
#include "solver/set_targets.h"
#include "tools/levelgen/room_picker.h"
#include "tools/levelgen/room_search.h"

namespace {

// Printed whenever the arguments cannot be used.
constexpr const char* kUsage =
    "usage: quarrystep-roomsearch --out FILE [--seed N] [--rooms N] [--boxes MIN-MAX]\n"
    "                             [--population N] [--positions N] [--from CANDIDATES]\n"
    "--from starts the population from the best-scored rooms of a candidate file (within\n"
    "the box counts) before drawing new ones.\n"
    "Appends one line per verified room to FILE:\n"
    "  boxes pushes moves slack changes untouched idle open forced positions score board lurd\n"
    "(moves of the fewest-pushes solution; board as 100 code digits). One thread; run it\n"
    "under nice -n 19.\n"
    "       quarrystep-roomsearch pick OUT.dat MARGIN CANDIDATES...\n"
    "Picks a set of 100 levels from candidate files along the block targets (MARGIN pushes\n"
    "above them), prints its figures and the targets it misses, and writes it as level lines.\n";

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // User plus system CPU time of this process, seconds and microseconds summed.
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool Number(const char* text, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  // The whole text must be a base-10 integer of zero or more; an empty string fails because `end`
  // stays at `text`, and "12x" fails on the trailing character.
  return end != text && *end == '\0' && value >= 0;
}

int Pick(int argc, char** argv) {
  // `pick` needs the output file, the margin and at least one candidate file.
  if (argc < 5) {
    std::cerr << kUsage;
    return 2;
  }
  std::vector<qs::levelgen::Candidate> pool;
  for (int i = 4; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::cerr << "quarrystep-roomsearch: cannot read " << argv[i] << "\n";
      return 2;
    }
    for (std::string line; std::getline(in, line);) {
      qs::levelgen::Candidate c;
      // Lines that do not parse as candidates are skipped without a message.
      if (qs::levelgen::ParseCandidate(line, c)) pool.push_back(std::move(c));
    }
  }
  std::string why;
  // The margin is read with atof, so text that is not a number gives 0.
  const std::vector<qs::levelgen::Candidate> set = qs::levelgen::PickSet(pool, std::atof(argv[3]), why);
  std::cout << pool.size() << " candidates read\n";
  if (set.empty()) {
    std::cout << "no set: " << why << "\n";
    return 1;
  }
  std::vector<qs::solver::LevelFigures> figures;
  std::vector<qs::BoardMatrix> boards;
  for (size_t i = 0; i < set.size(); ++i) {
    const qs::levelgen::Candidate& c = set[i];
    std::printf("%3zu: boxes %2d pushes %3d slack %3d changes %3d untouched %2d\n", i + 1, c.boxes, c.pushes, c.slack,
                c.changes, c.untouched);
    // Only the columns a candidate line carries are copied, marked solved, for the set-target
    // check.
    qs::solver::LevelFigures f;
    f.solved = true;
    f.boxes = c.boxes;
    f.pushes = c.pushes;
    f.slack = c.slack;
    f.box_changes = c.changes;
    f.untouched_floor = c.untouched;
    f.idle_boxes = c.idle;
    f.canonical = c.canonical;
    figures.push_back(f);
    boards.push_back(c.board);
  }
  // Missed targets are printed, but the set is still written.
  for (const qs::solver::TargetFailure& failure : qs::solver::CheckSetTargets(figures)) {
    std::cout << failure.rule << ": " << failure.detail << "\n";
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << qs::solver::EncodeLevelSet(boards);
  // A failed write gives exit status 2.
  return out ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  // A leading `pick` selects the picking mode; everything else is options.
  if (argc > 1 && std::string(argv[1]) == "pick") return Pick(argc, argv);
  qs::levelgen::SearchConfig config;
  std::string out, from;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long long value = 0;
    // Every option takes a value, checked before `argv[++i]` is read.
    if (i + 1 >= argc) {
      std::cerr << "quarrystep-roomsearch: " << arg << " needs a value\n" << kUsage;
      return 2;
    }
    const char* next = argv[++i];
    if (arg == "--out") {
      out = next;
    } else if (arg == "--from") {
      from = next;
    } else if (arg == "--boxes") {
      int low = 0, high = 0;
      // "3" alone fails, since two numbers are needed; anything after the second number is
      // ignored.
      if (std::sscanf(next, "%d-%d", &low, &high) != 2 || low < 1 || high > qs::levelgen::kMostPlaces || low > high) {
        std::cerr << "quarrystep-roomsearch: --boxes wants MIN-MAX within 1-10\n";
        return 2;
      }
      config.min_boxes = low;
      config.max_boxes = high;
    } else if (!Number(next, value)) {
      std::cerr << "quarrystep-roomsearch: " << arg << " wants a number\n" << kUsage;
      return 2;
    } else if (arg == "--seed") {
      config.seed = static_cast<uint64_t>(value);
    } else if (arg == "--rooms") {
      config.rooms = static_cast<int>(value);
    } else if (arg == "--population") {
      // At least 2, so the tournament always has rooms to compare and halving keeps at least one.
      config.population = static_cast<int>(std::max(2LL, value));
    } else if (arg == "--positions") {
      config.limits.backward_positions = static_cast<uint64_t>(value);
    } else {
      std::cerr << "quarrystep-roomsearch: unknown option " << arg << "\n" << kUsage;
      return 2;
    }
  }
  if (out.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  // Read after all options, so the `--boxes` filter applies whatever the option order.
  if (!from.empty()) {
    std::ifstream in(from);
    if (!in) {
      std::cerr << "quarrystep-roomsearch: cannot read " << from << "\n";
      return 2;
    }
    std::vector<qs::levelgen::Candidate> best;
    for (std::string line; std::getline(in, line);) {
      qs::levelgen::Candidate c;
      if (qs::levelgen::ParseCandidate(line, c) && c.boxes >= config.min_boxes && c.boxes <= config.max_boxes) {
        best.push_back(std::move(c));
      }
    }
    // Best first; equal scores keep the file's order, so a file gives one start.
    std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    // Takes at most one population's worth of start rooms, best first.
    for (size_t i = 0; i < best.size() && static_cast<int>(config.start.size()) < config.population; ++i) {
      config.start.push_back(qs::levelgen::RoomFromBoard(best[i].board));
    }
  }
  // Opened for appending, so lines from earlier runs stay.
  std::ofstream file(out, std::ios::app);
  if (!file) {
    std::cerr << "quarrystep-roomsearch: cannot open " << out << "\n";
    return 2;
  }
  qs::levelgen::RunRoomSearch(
      config,
      [&](const qs::levelgen::ScoredRoom& room) { file << qs::levelgen::CandidateLine(room) << std::flush; },
      [&](const qs::levelgen::SearchProgress& p) {
        std::fprintf(stderr, "rooms %d (verified %d, refused %d), CPU %.0f s; best pushes by boxes:", p.rooms,
                     p.verified, p.refused, CpuSeconds());
        for (int boxes = 1; boxes <= qs::levelgen::kMostPlaces; ++boxes) {
          // Box counts with no verified room are left out, and index 0 is never shown.
          if (p.best_pushes[boxes] > 0) std::fprintf(stderr, " %d:%d", boxes, p.best_pushes[boxes]);
        }
        std::fprintf(stderr, "\n");
      });
  std::fprintf(stderr, "done: CPU %.1f s\n", CpuSeconds());
  // A write that failed along the way gives exit status 1.
  return file ? 0 : 1;
}
