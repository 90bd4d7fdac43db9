// The game's emblem: a ring round three quarry blocks rising to the right, the worker on
// the first, a crate on the last and the evening sun. Used by the logo and the windows.
#pragma once

#include <glm/vec2.hpp>

#include "image.h"

namespace assetgen {

struct EmblemSample {
  float cover;  // 0..1 coverage
  float raise;  // relief height
};

// `p` in emblem units: the ring's centre is (0, 0) and its outer radius 92.
// `pixel` is the size of one picture pixel in emblem units (for smooth edges).
EmblemSample SampleEmblem(glm::vec2 p, float pixel);

// Coverage mask of the emblem drawn `diameter` pixels across.
Map EmblemMask(int diameter);

}  // namespace assetgen
