// The crate textures: box.jpg (a sturdy wooden crate with iron corners), boxplace.jpg
// (the same crate on its place, golden and glowing from its seams), and wood.jpg (the
// bench's weathered planks above a strip of wrought iron). Every crate face ends in a
// dark seam inside a light bevel, so crates side by side read as separate crates.
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "assetgen.h"
#include "image_io.h"
#include "noise.h"
#include "patterns.h"

namespace assetgen {
namespace {

constexpr int kCrateSize = 512;
constexpr int kFrame = 46;          // width of the frame boards
constexpr int kPlanks = 4;          // planks inside the frame
constexpr float kBraceHalf = 30.0f; // half width of the diagonal brace
constexpr float kSeam = 24.0f;      // dark seam along every edge of a face
constexpr float kBevel = 12.0f;     // light bevel inside the seam

struct CrateSample {
  bool gap = false;     // seam between boards
  bool iron = false;    // corner plate or nail
  float height = 0.0f;  // relief, in arbitrary units (pixels of slope)
  float grain = 0.0f;   // 0..1 wood darkness
  float tint = 0.0f;    // -1..1 per-board colour variation
  float edge = 0.0f;    // distance to the board's edge in pixels
};

float Bevel(float edge_px, float width) { return SmoothStep(0.0f, width, edge_px); }

// Board pieces of the crate face, from back to front: planks, brace, frame, iron.
CrateSample SampleCrate(float x, float y) {
  const float n = float(kCrateSize), b = float(kFrame);
  CrateSample s;
  auto board = [&](float along, float across, uint32_t id, float edge, float raise) {
    s.gap = edge < 1.6f;
    s.edge = edge;
    s.grain = WoodGrain(along + float(id % 7) * 0.37f, across + float(id % 5) * 0.21f, 31u + id);
    s.tint = HashUnit(int(id), 3, 77u) * 2.0f - 1.0f;
    s.height = raise + 6.0f * Bevel(edge, 7.0f) + 1.2f * s.grain;
  };
  if (y < b || y >= n - b) {
    float yy = y < b ? y : y - (n - b);
    board(x / n, yy / n, y < b ? 1u : 2u, std::min({yy, b - 1.0f - yy, x, n - 1.0f - x}), 3.0f);
  } else if (x < b || x >= n - b) {
    float xx = x < b ? x : x - (n - b);
    board(y / n, xx / n, x < b ? 3u : 4u,
          std::min({xx, b - 1.0f - xx, y - b, n - b - 1.0f - y}), 3.0f);
  } else {
    float dist = std::fabs(x + y - n) / 1.41421356f;
    if (dist < kBraceHalf) {
      float along = (x - y) / n / 1.41421356f;
      float edge = std::min({kBraceHalf - dist, x - b, n - b - 1.0f - x, y - b, n - b - 1.0f - y});
      board(along, (x + y - n) / n, 5u, edge, 2.0f);
    } else {
      float inner = n - 2.0f * b, plank = inner / float(kPlanks);
      int index = std::min(kPlanks - 1, int((y - b) / plank));
      float local = (y - b) - float(index) * plank;
      float edge = std::min({local, plank - 1.0f - local, x - b, n - b - 1.0f - x});
      board(x / n, local / n + float(index) * 0.31f, 10u + uint32_t(index), edge, 0.0f);
      // A shadow cast by the brace and the frame onto the planks.
      float shadow = std::min({dist - kBraceHalf, x - b, y - b});
      s.height -= 3.0f * (1.0f - SmoothStep(0.0f, 10.0f, shadow));
    }
  }
  // Iron corner plates: L shapes over the frame, with rivets.
  for (int corner = 0; corner < 4; ++corner) {
    float cx = (corner & 1) ? n - 1.0f - x : x;
    float cy = (corner & 2) ? n - 1.0f - y : y;
    bool arm_h = cy < 26.0f && cx < 104.0f, arm_v = cx < 26.0f && cy < 104.0f;
    if (arm_h || arm_v) {
      float edge = arm_h ? std::min({cy, 25.0f - cy, 103.0f - cx}) : std::min({cx, 25.0f - cx, 103.0f - cy});
      if (arm_h && arm_v) edge = std::max(std::min(cy, 25.0f - cy), std::min(cx, 25.0f - cx));
      edge = std::min({edge, cx, cy});
      s.iron = true;
      s.gap = false;
      s.height = 9.0f + 3.0f * Bevel(edge, 3.0f);
      for (float r : {13.0f, 58.0f, 90.0f}) {
        for (int k = 0; k < 2; ++k) {
          float rx = k ? 13.0f : r, ry = k ? r : 13.0f;
          float d = std::hypot(cx - rx, cy - ry);
          if (d < 5.0f) s.height += 4.0f * std::sqrt(1.0f - d * d / 25.0f);
        }
      }
    }
  }
  // Nails at both ends of each plank and in the middle of each frame board.
  if (!s.iron) {
    const float inner = n - 2.0f * b, plank = inner / float(kPlanks);
    auto nail = [&](float nx, float ny) {
      float d = std::hypot(x - nx, y - ny);
      if (d < 4.5f) {
        s.iron = true;
        s.height += 3.0f * std::sqrt(1.0f - d * d / 20.25f);
      }
    };
    for (int i = 0; i < kPlanks; ++i)
      for (float nx : {b + 16.0f, n - b - 17.0f}) nail(nx, b + plank * (float(i) + 0.5f));
    nail(n * 0.5f, b * 0.5f);
    nail(n * 0.5f, n - b * 0.5f);
    nail(b * 0.5f, n * 0.5f);
    nail(n - b * 0.5f, n * 0.5f);
  }
  return s;
}

// glowing: the crate standing on its place.
Image DrawCrate(bool glowing) {
  const int n = kCrateSize;
  Image image(n, n);
  Map height(n, n);
  Map seams(n, n);
  const Rgb light = glowing ? Hex(0xF2C577) : Hex(0xC4935A);
  const Rgb dark = glowing ? Hex(0xA8652A) : Hex(0x6E4522);
  const Rgb iron = glowing ? Hex(0x6A5440) : Hex(0x3E4045);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      CrateSample s = SampleCrate(float(x) + 0.5f, float(y) + 0.5f);
      float u = float(x) / float(n), v = float(y) / float(n);
      float dirt = Fbm(u, v, 4, 5, 1234u);
      Rgb c;
      if (s.iron) {
        float rust = Fbm(u, v, 16, 4, 99u);
        c = Mix(iron, Hex(0x7A4A2A), SmoothStep(0.55f, 0.8f, rust) * 0.6f);
        c *= 0.85f + 0.3f * HashUnit(x, y, 5u);
      } else {
        c = Mix(light, dark, s.grain);
        c *= 1.0f + 0.09f * s.tint;
        // Worn, darker wood toward the board edges; dust in the hollows.
        c *= 0.82f + 0.18f * SmoothStep(0.0f, 12.0f, s.edge);
        c = Mix(c, Hex(0x5A4634), (dirt - 0.45f) * 0.5f * (glowing ? 0.3f : 1.0f));
        if (s.gap) c = glowing ? Hex(0x6B3510) : Hex(0x1C130C);
      }
      image.At(x, y) = c;
      height.At(x, y) = s.height;
      seams.At(x, y) = s.gap ? 1.0f : 0.0f;
    }
  ApplyRelief(image, height, 0.9f, false, 0.45f);
  if (glowing) {
    // Light leaking from the seams and a warm rim: the crate seems lit from inside.
    Map halo = BoxBlur(seams, 6, false);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float glow = std::min(1.0f, seams.At(x, y) * 0.9f + halo.At(x, y) * 1.6f);
        float rim = 1.0f - SmoothStep(0.0f, 30.0f, float(std::min({x, y, n - 1 - x, n - 1 - y})));
        Rgb& p = image.At(x, y);
        p = glm::clamp(p * Rgb(1.05f, 0.92f, 0.7f) + Hex(0xFFB040) * glow + Hex(0xFF8A20) * rim * 0.3f, 0.0f, 1.0f);
      }
  }
  // The seam and the bevel on the face's outer edge.
  const Rgb seam = glowing ? Hex(0x4A1E06) : Hex(0x120B06);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float edge = float(std::min({x, y, n - 1 - x, n - 1 - y})) + 0.5f;
      Rgb& p = image.At(x, y);
      const float bevel =
          SmoothStep(kSeam, kSeam + 2.0f, edge) * (1.0f - SmoothStep(kSeam + kBevel - 2.0f, kSeam + kBevel, edge));
      p = glm::clamp(p * (1.0f + 0.35f * bevel), 0.0f, 1.0f);
      p = Mix(seam, p, SmoothStep(kSeam - 3.0f, kSeam, edge));
    }
  return image;
}

Image DrawBenchWood() {
  const int n = 512, plank_rows = 4, wood_height = 384;
  Image image(n, n);
  Map height(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float u = float(x) / float(n), v = float(y) / float(n);
      if (y < wood_height) {
        int row = y / (wood_height / plank_rows);
        float local = float(y % (wood_height / plank_rows));
        float edge = std::min(local, float(wood_height / plank_rows) - 1.0f - local);
        float grain = WoodGrain(u, local / float(n) + float(row) * 0.4f, 400u + uint32_t(row));
        Rgb c = Mix(Hex(0xB07A48), Hex(0x5C3A1E), grain);
        c *= 1.0f + 0.08f * (HashUnit(row, 1, 8u) * 2.0f - 1.0f);
        // Weathered silver-grey at the top of each plank.
        float weather = Fbm(u, v, 6, 5, 55u);
        c = Mix(c, Hex(0x8C8478), SmoothStep(0.5f, 0.8f, weather) * 0.5f);
        image.At(x, y) = c;
        height.At(x, y) = 5.0f * SmoothStep(0.0f, 6.0f, edge) + 1.5f * grain;
      } else {
        float n1 = Fbm(u, v, 8, 5, 77u);
        float rust = SmoothStep(0.55f, 0.75f, Fbm(u, v, 16, 4, 78u));
        Rgb c = Mix(Hex(0x2E3034), Hex(0x4A4C52), n1);
        image.At(x, y) = Mix(c, Hex(0x6B3F24), rust * 0.7f);
        height.At(x, y) = 3.0f * n1;
      }
    }
  ApplyRelief(image, height, 0.8f, false, 0.45f);
  return image;
}

}  // namespace

void GenerateCrateTextures(const Output& out) {
  WriteJpeg(DrawCrate(false), out.Path("MDL/box.jpg"));
  WriteJpeg(DrawCrate(true), out.Path("MDL/boxplace.jpg"));
  WriteJpeg(DrawBenchWood(), out.Path("MDL/wood.jpg"));
}

}  // namespace assetgen
