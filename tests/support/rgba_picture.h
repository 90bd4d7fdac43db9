// A picture read back from the renderer, W by H pixels of RGBA with the top row first,
// and what display tests read from it: a pixel's colour, the mean colour of a square.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qs::testing {

template <int W, int H>
struct RgbaPicture {
  std::vector<uint8_t> rgba;

  glm::vec3 At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * W + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  // The mean colour of the square of pixels up to `half` away from `c`, inside the picture.
  glm::vec3 Mean(glm::ivec2 c, int half) const {
    glm::vec3 sum(0.0f);
    int n = 0;
    for (int y = c.y - half; y <= c.y + half; ++y) {
      for (int x = c.x - half; x <= c.x + half; ++x) {
        if (x < 0 || y < 0 || x >= W || y >= H) continue;
        sum += At(x, y);
        ++n;
      }
    }
    return n ? sum / static_cast<float>(n) : sum;
  }
  // Written as NAME.ppm into the folder the environment variable `folder_variable`
  // names; nothing when it is not set.
  void Save(const char* folder_variable, const std::string& name) const {
    const char* dir = std::getenv(folder_variable);
    if (dir == nullptr) return;
    std::ofstream out(std::filesystem::path(dir) / (name + ".ppm"), std::ios::binary);
    out << "P6\n" << W << " " << H << "\n255\n";
    for (size_t i = 0; i < rgba.size(); i += 4) out.write(reinterpret_cast<const char*>(&rgba[i]), 3);
  }
};

}  // namespace qs::testing
