// The generators of assetgen, one per group of files, and where they write.
#pragma once

#include <string>

namespace assetgen {

// The game's data folder; every generator writes below it (MDL/, MDL/ui/).
struct Output {
  std::string data_dir;
  std::string Path(const std::string& relative) const { return data_dir + "/" + relative; }
  // Writes raw bytes (a model file) below the data folder; throws on failure.
  void WriteBytes(const std::string& relative, const std::string& bytes) const;
};

void GenerateCrateTextures(const Output& out);   // box.jpg, boxplace.jpg, wood.jpg
void GenerateWallTextures(const Output& out);    // wall1..4.jpg, wall4top.jpg
void GenerateFloorTextures(const Output& out);   // tile1..4.jpg, ground.jpg
void GenerateLightTextures(const Output& out);   // glow.jpg, lampglow.jpg
void GeneratePlaceMark(const Output& out);       // place.png
void GenerateWorkerModels(const Output& out);    // soldier.md2, skin.jpg, waste.md2, waste.jpg
void GeneratePropModels(const Output& out);      // bench.md2, lantern.md2
void GenerateFonts(const Output& out);           // font.bmp, logo.jpg
void GeneratePanels(const Output& out);          // panel1/2/4.jpg
void GenerateControls(const Output& out);        // ui/*.bmp
void GenerateIcons(const Output& out);           // icons/hicolor/NxN/apps/quarrystep.png

}  // namespace assetgen
