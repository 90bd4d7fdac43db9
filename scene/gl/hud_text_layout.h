// Lays out an on-screen text in a bitmap font: one textured quad per drawn character,
// in viewer pixels (y down), placed by the text's position, alignment, layout and scale.
#pragma once

#include <vector>

#include "scene/gl/mesh.h"
#include "scene/hud_text.h"

namespace qs::scene::gl {

// Cells are CharWidth x CharHeight times text.Scale.x; every character advances one
// cell, and characters outside the font's ranges leave their cell empty. Lines break
// at '\n'. `picture_width`/`picture_height` are the font picture's size in pixels.
std::vector<Vertex> LayOutHudText(const THUDText& text, const TBitmapFont& font, int picture_width,
                                  int picture_height);

}  // namespace qs::scene::gl
