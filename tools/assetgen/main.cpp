// assetgen [data folder]: writes every generated picture, model and font of the game.
// Without an argument it writes into ./data.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "assetgen.h"

// The first argument, if any, becomes the output root. Further arguments are ignored.
int main(int argc, char** argv) {
  assetgen::Output out{argc > 1 ? argv[1] : "data"};
  try {
    // Inside the try, so a failure to create folders is reported and returns 1 like any step
    // failure.
    std::filesystem::create_directories(out.Path("MDL/ui"));
    struct Step {
      const char* name;
      void (*run)(const assetgen::Output&);
    };
    // Steps run in this order. An exception from one skips all later steps, while files already
    // written stay on disk.
    const Step steps[] = {
        {"crate and bench textures", assetgen::GenerateCrateTextures},
        {"wall textures", assetgen::GenerateWallTextures},
        {"floor textures", assetgen::GenerateFloorTextures},
        {"light textures", assetgen::GenerateLightTextures},
        {"place mark", assetgen::GeneratePlaceMark},
        {"worker models", assetgen::GenerateWorkerModels},
        {"bench and lantern models", assetgen::GeneratePropModels},
        {"fonts", assetgen::GenerateFonts},
        {"window pictures", assetgen::GeneratePanels},
        {"control pictures", assetgen::GenerateControls},
        {"desktop icons", assetgen::GenerateIcons},
    };
    for (const Step& step : steps) {
      std::printf("assetgen: %s\n", step.name);
      // Flushed so the progress line appears before a long step runs or before an error goes to
      // stderr.
      std::fflush(stdout);
      step.run(out);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
