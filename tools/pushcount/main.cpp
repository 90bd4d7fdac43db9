// quarrystep-pushcount: writes optimal_pushes.txt, the fewest pushes that solve each
// level of the level set, as the solver proves them, with each board's fingerprint.
// Usage: quarrystep-pushcount OUT_DIR [LEVEL_SET]; deterministic, so the committed
// data/optimal_pushes.txt is exactly what it writes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "game/optimal_pushes.h"
#include "solver/level_set.h"
#include "solver/solver.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUT_DIR [LEVEL_SET]\n", argv[0]);
    return 2;
  }
  const std::string out_dir = argv[1];
  const std::string level_set = argc == 3 ? argv[2] : std::string(QS_DATA_DIR) + "/origin.dat";
  std::vector<qs::BoardMatrix> levels;
  const qs::solver::LevelSetError error = qs::solver::ReadLevelSet(level_set, levels);
  if (!error.ok()) {
    std::fprintf(stderr, "%s\n", error.message.c_str());
    return 1;
  }
  qs::solver::SolveLimits limits;
  limits.fewest_moves = false;  // the push count is all the table needs
  qs::OptimalPushes table;
  for (size_t i = 0; i < levels.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    const qs::solver::Solution s = qs::solver::Solve(levels[i], limits);
    if (s.outcome != qs::solver::Outcome::kSolved) {
      std::fprintf(stderr, "level %d: not solved, left out of the table\n", level);
      continue;
    }
    table.levels[level] = {s.pushes, qs::BoardFingerprint(levels[i])};
  }
  std::error_code ec;
  std::filesystem::create_directories(out_dir, ec);
  const std::string path = out_dir + "/optimal_pushes.txt";
  qs::FileResult written = qs::WriteFileAtomically(
      path, qs::EncodeOptimalPushes(table, "Fewest pushes of each level of origin.dat, from quarrystep-pushcount; "
                                           "do not edit."));
  if (!written.ok()) {
    std::fprintf(stderr, "%s\n", written.Describe().c_str());
    return 1;
  }
  std::printf("%zu levels written to %s\n", table.levels.size(), path.c_str());
  return 0;
}
