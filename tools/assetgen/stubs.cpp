/*
 * Empty bodies for four generators: calling them writes no output.
 */
#include "assetgen.h"
namespace assetgen {
void GeneratePropModels(const Output&) {}
void GenerateFonts(const Output&) {}
void GeneratePanels(const Output&) {}
void GenerateControls(const Output&) {}
}
