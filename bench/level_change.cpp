// Time of one change of level as the game does it: FreeMap, LoadMatrix on the level
// set, LoadIdentities into the scene, cycling through all 100 levels.
// Goal: 5 ms or less per change.
#include <benchmark/benchmark.h>

#include <string>

#include "base/app_paths.h"
#include "game/board_builder.h"
#include "game/board_objects.h"
#include "game/level_file.h"
#include "scene/game_scene.h"

namespace {

void BM_LevelChange(benchmark::State& bench) {
  const std::string app_dir = QS_DATA_DIR;
  qs::GameState state;
  state.AppDir = app_dir;
  qs::scene::GameScene scene(app_dir);
  scene.Board().SetWallSkin(1);
  const std::string level_file = qs::DataPath(app_dir, "\\origin.dat");
  int level = 0;
  for (auto _ : bench) {
    level = level % qs::kLevelCount + 1;
    qs::FreeMap(state, scene.Board());
    const qs::FileResult read = qs::LoadMatrix(level_file, level, state.Matrix);
    if (!read) {
      bench.SkipWithError(read.Describe().c_str());
      break;
    }
    const qs::FileResult built = qs::LoadIdentities(state, scene.Board());
    benchmark::DoNotOptimize(built);
  }
  bench.counters["objects"] = state.TileCount + state.WallCount + state.BoxCount;
}
BENCHMARK(BM_LevelChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
