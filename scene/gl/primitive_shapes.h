// Vertices of the fixed shapes: the unit plane, the unit cube, the sprite quad and the
// sky dome's colour bands. Shapes are centred on the origin; front faces wind
// counter-clockwise seen from outside.
#pragma once

#include <glm/mat4x4.hpp>

#include <array>
#include <vector>

#include "scene/gl/mesh.h"
#include "scene/scenery.h"

namespace qs::scene::gl {

// 1 x 1 in the XY plane facing +Z; texture v runs down from the +Y edge, so a
// picture's top row lies along +Y. Texture tiling is a scale on u and v.
std::vector<Vertex> UnitPlaneVertices();
// 1 x 1 x 1, every face mapped with the whole picture.
std::vector<Vertex> UnitCubeVertices();
// The same cube's faces one by one, in its order: +Z, -Z, +X, -X, +Y, -Y.
std::array<std::vector<Vertex>, 6> UnitCubeFaces();
// The face (index as above) of a cube placed by `model` that looks most nearly up.
int UpperCubeFace(const glm::mat4& model);
// The sky's bands on a unit sphere around the viewer, +Y up, elevation in degrees
// above the horizon, colour blended from start to stop over the band's stacks.
std::vector<Vertex> SkyDomeVertices(const std::vector<TSkyDomeBand>& bands);

}  // namespace qs::scene::gl
