// Building blocks shared by the textures: brick and tile layouts, wood grain, speckled
// stone, blurring of masks and distance functions for crisp small shapes.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>

#include "image.h"

namespace assetgen {

struct BrickSample {
  int row = 0, col = 0;     // brick index (col wrapped into 0..cols-1)
  glm::vec2 local{0.0f};    // position inside the brick, 0..1 each way
  float edge = 0.0f;        // distance to the nearest brick edge, in texture widths
  uint32_t id = 0;          // stable per brick
};
// Running bond over u, v in 0..1: `rows` rows of `cols` bricks, odd rows shifted by
// `shift` of a brick. Seamless when rows is even or shift is 0.
BrickSample Bricks(float u, float v, int rows, int cols, float shift = 0.5f);

// Wood: 0..1 darkness of the grain at a point; `along` runs with the fibres.
float WoodGrain(float along, float across, uint32_t seed);

// Mask operations.
Map BoxBlur(const Map& map, int radius, bool wrap);

// Draws a shape given as a colour-and-coverage function of the pixel position
// (x, y in pixels), sampling ss x ss times per pixel, over `image`.
using Shader = std::function<bool(float x, float y, Rgb& colour)>;
void DrawSupersampled(Image& image, int ss, const Shader& shader);

// Signed distances (negative inside).
float SdBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius = 0.0f);
float SdCircle(glm::vec2 p, glm::vec2 centre, float radius);
float SdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float half_width);
// Convex or concave polygon, vertices in order.
float SdPolygon(glm::vec2 p, const glm::vec2* v, int n);

}  // namespace assetgen
