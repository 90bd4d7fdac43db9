// Painting the worker's skin: flannel shirt, denim overalls, face, hard hat, boots; or
// the same worker in a fluorescent safety vest with reflective bands and a white hat.
#include "worker_skin.h"

#include <glm/common.hpp>

#include <cmath>

#include "noise.h"
#include "patterns.h"

namespace assetgen {
namespace {

using namespace worker_skin;

// Calls paint(u, v, colour) for every pixel of the rectangle, u and v 0..1 inside it.
template <typename F>
void FillRect(Image& image, SkinRect r, F paint) {
  // Bounds are truncated to whole pixels and the end is exclusive, so kTorso {0, 0, 128, 96}
  // paints columns 0..127 and rows 0..95; each paint lambda receives the pixel by reference
  // together with its x and y.
  for (int y = int(r.y0); y < int(r.y1); ++y)
    for (int x = int(r.x0); x < int(r.x1); ++x) {
      // u and v are measured at pixel centres, so in a 128-wide rectangle the first column gets u
      // = 0.5/128 and the last 127.5/128, never exactly 0 or 1.
      float u = (x + 0.5f - r.x0) / (r.x1 - r.x0), v = (y + 0.5f - r.y0) / (r.y1 - r.y0);
      paint(u, v, image.At(x, y), x, y);
    }
}

// Alternates 0.92 and 1.0 by the parity of x + y, then adds a small per-pixel hash, so flat
// colours take on a woven checker.
float Weave(int x, int y) { return 0.92f + 0.08f * float((x + y) % 2) + 0.04f * HashUnit(x, y, 3u); }

Rgb Flannel(float u, float v, int x, int y) {
  Rgb base = Hex(0x9A3B2C);
  // cu and cv give the position inside one check, with 10 checks across and 8 down; where both
  // dark stripes cross, the two 50% mixes leave a quarter of the base red.
  float cu = std::fmod(u * 10.0f, 1.0f), cv = std::fmod(v * 8.0f, 1.0f);
  if (cu < 0.18f) base = Mix(base, Hex(0x2A1E1A), 0.5f);
  if (cv < 0.18f) base = Mix(base, Hex(0x2A1E1A), 0.5f);
  if (cu > 0.5f && cu < 0.56f) base = Mix(base, Hex(0xE0B070), 0.5f);
  return base * Weave(x, y);
}

Rgb Denim(float u, float v, int x, int y) {
  float fade = Fbm(u, v, 4, 3, 21u);
  return Mix(Hex(0x2E4A72), Hex(0x5A7498), fade * 0.6f) * Weave(x, y);
}

Rgb HiVis(int x, int y) { return Hex(0xE6F01E) * Weave(x, y); }

}  // namespace

Image PaintWorkerSkin(WorkerLook look) {
  const int n = kWorkerSkinSize;
  const bool vest = look == WorkerLook::SafetyVest;
  // The grey shows wherever no rectangle below is painted.
  Image image(n, n, Hex(0x404040));
  const Rgb skin = Hex(0xD9A07A);

  FillRect(image, kTorso, [&](float u, float v, Rgb& c, int x, int y) {
    // u 0.5 is the chest, 0 and 1 the back; v 0 the collar, 1 the waist.
    float front = std::fabs(u - 0.5f);
    c = Flannel(u, v, x, y);
    // front is the distance from the chest centre, so the bib spans u 0.34..0.66 below v 0.3;
    // front straps run the full height at front 0.12, back straps at front 0.38 only above v 0.75.
    bool bib = front < 0.16f && v > 0.3f;
    bool straps = (std::fabs(front - 0.12f) < 0.035f) || (std::fabs(std::fabs(u - 0.5f) - 0.38f) < 0.035f && v < 0.75f);
    // Everything below v 0.78 becomes the denim waist, whatever else matched.
    if (bib || v > 0.78f || straps) c = Denim(u, v, x, y);
    if (bib && v > 0.45f && v < 0.62f && front < 0.09f) c *= 0.85f;  // bib pocket
    // Buckles sit where the front straps cross the band v 0.28..0.35.
    if (straps && v < 0.35f && std::fabs(front - 0.12f) < 0.035f && v > 0.28f) c = Hex(0xC8A050);  // buckles
    if (front < 0.008f && v < 0.3f) c = Hex(0xE8D8C0);  // shirt buttons line
    // The vest overwrites the shirt and overalls except in the opening (front < 0.05) and the
    // bottom 5%, so the button line at front < 0.008 stays visible.
    if (vest) {
      bool opening = front < 0.05f;
      if (!opening && v < 0.95f) {
        c = HiVis(x, y);
        bool band = std::fabs(v - 0.55f) < 0.05f || std::fabs(v - 0.8f) < 0.05f ||
                    (std::fabs(front - 0.16f) < 0.035f && v < 0.55f);
        // Bands run across at v 0.55 and 0.8, and down at front 0.16 above v 0.55; the grey is
        // mixed up to halfway towards white per pixel.
        if (band) c = Mix(Hex(0xC8CCD0), Rgb(1.0f), HashUnit(x, y, 5u) * 0.5f);
      }
    }
    // Applied last, so it darkens whichever look was painted.
    if (v < 0.05f) c *= 0.7f;  // collar shadow
  });

  FillRect(image, kHead, [&](float u, float v, Rgb& c, int x, int y) {
    // u 0.5 faces forward; v 0 the crown, 1 the chin underside.
    float du = u - 0.5f;
    c = skin * (0.95f + 0.05f * HashUnit(x, y, 9u));
    // Each later test overwrites the earlier ones, so the order (skin, hair, eyes, brows, ears,
    // mouth, stubble, nose) decides what shows on top.
    bool hair = v < 0.32f || (std::fabs(du) > 0.27f && v < 0.62f);
    if (hair) c = Hex(0x3A2618) * (0.85f + 0.3f * HashUnit(x, y, 10u));
    // True inside the ellipse centred on (cu, cv) with radii ru and rv in u and v units.
    auto blob = [&](float cu, float cv, float ru, float rv) {
      float a = (u - cu) / ru, b = (v - cv) / rv;
      return a * a + b * b < 1.0f;
    };
    // s mirrors each feature about the face centre: eyes at u 0.435 and 0.565, ears at 0.25 and
    // 0.75.
    for (float s : {-1.0f, 1.0f}) {
      if (blob(0.5f + s * 0.065f, 0.47f, 0.028f, 0.035f)) c = Hex(0xF4F0E8);
      // The iris is drawn after the eye white, so it sits inside it.
      if (blob(0.5f + s * 0.065f, 0.47f, 0.014f, 0.03f)) c = Hex(0x2A4A6A);
      if (std::fabs(v - 0.405f) < 0.014f && std::fabs(du - s * 0.065f) < 0.04f) c = Hex(0x3A2618);  // brows
      // Drawn after the hair, so the ears show through it at the sides.
      if (blob(0.5f + s * 0.25f, 0.52f, 0.03f, 0.07f)) c = skin * 0.8f;  // ears
    }
    if (std::fabs(v - 0.625f) < 0.012f && std::fabs(du) < 0.05f) c = Hex(0x8A4A3A);  // mouth
    // The mouth's own rectangle is left out, so the stubble does not tint it.
    if (v > 0.58f && v < 0.75f && std::fabs(du) < 0.13f && !(std::fabs(v - 0.625f) < 0.012f && std::fabs(du) < 0.05f))
      c = Mix(c, Hex(0x6A4A38), 0.25f);  // stubble
    if (blob(0.5f, 0.54f, 0.02f, 0.04f)) c *= 0.88f;  // nose shade
  });

  FillRect(image, kLegs, [&](float u, float v, Rgb& c, int x, int y) {
    c = Denim(u, v, x, y);
    if (std::fabs(u - 0.25f) < 0.01f || std::fabs(u - 0.75f) < 0.01f) c = Hex(0xC89A50);  // seams
    if (std::fabs(u - 0.5f) < 0.12f && std::fabs(v - 0.55f) < 0.08f) c = Hex(0x6A5A42) * Weave(x, y);  // knee patch
  });
  FillRect(image, kSleeves, [&](float u, float v, Rgb& c, int x, int y) {
    c = vest ? Flannel(u, v, x, y) * Rgb(0.7f, 0.75f, 1.1f) : Flannel(u, v, x, y);
    if (v > 0.85f) c *= 0.75f;  // rolled cuff
  });
  FillRect(image, kSkin, [&](float, float, Rgb& c, int x, int y) { c = skin * (0.93f + 0.07f * HashUnit(x, y, 11u)); });
  FillRect(image, kHat, [&](float u, float v, Rgb& c, int x, int y) {
    Rgb hat = vest ? Hex(0xF2F2EE) : Hex(0xF0B418);
    // A Gaussian highlight that peaks at 1 at (0.45, 0.25); at most 40% of it goes towards white.
    float shine = std::exp(-((u - 0.45f) * (u - 0.45f) * 20.0f + (v - 0.25f) * (v - 0.25f) * 30.0f));
    c = Mix(hat * (0.85f + 0.1f * HashUnit(x, y, 12u)), Rgb(1.0f), shine * 0.4f);
    if (std::fabs(u - 0.5f) < 0.03f && v < 0.45f) c *= 0.8f;  // ridge
    // This comes after the ridge, so the orange band replaces it where they cross.
    if (vest && std::fabs(v - 0.42f) < 0.04f) c = Hex(0xF07020);  // orange band
  });
  FillRect(image, kBoots, [&](float u, float v, Rgb& c, int x, int y) {
    c = Mix(Hex(0x4A2E1A), Hex(0x6E4A2C), Fbm(u, v, 4, 3, 13u)) * (0.9f + 0.1f * HashUnit(x, y, 14u));
    if (v > 0.85f) c = Hex(0x1E1814);  // sole
    // fmod(v * 6) splits the boot into six rows, with a lace across the middle 0.24 of each row,
    // only between u 0.3 and 0.7 and above v 0.6.
    if (std::fabs(std::fmod(v * 6.0f, 1.0f) - 0.5f) < 0.12f && u > 0.3f && u < 0.7f && v < 0.6f) c = Hex(0xC8B08A);  // laces
  });
  FillRect(image, kBelt, [&](float u, float v, Rgb& c, int x, int y) {
    c = Hex(0x3A2414) * (0.9f + 0.1f * HashUnit(x, y, 15u));
    if (std::fabs(u - 0.5f) < 0.04f && v > 0.2f && v < 0.8f) c = Hex(0xC8A050);  // buckle
    if (v < 0.12f || v > 0.88f) c *= 0.7f;
  });
  FillRect(image, kLeather, [&](float u, float v, Rgb& c, int x, int y) {
    c = Mix(Hex(0x8A6038), Hex(0xB08050), Fbm(u, v, 4, 3, 16u)) * (0.88f + 0.12f * HashUnit(x, y, 17u));
    if (std::fabs(u - 0.5f) < 0.03f) c *= 0.7f;  // stitching
  });
  FillRect(image, kLamp, [&](float u, float v, Rgb& c, int, int) {
    const float d = std::hypot(u - 0.5f, v - 0.5f);
    // Pale at the centre, turning fully yellow from d 0.45 outwards, which includes the corners at
    // d ≈ 0.71.
    c = Mix(Hex(0xFFFBE0), Hex(0xFFD040), SmoothStep(0.1f, 0.45f, d));
  });
  FillRect(image, kPack, [&](float u, float v, Rgb& c, int x, int y) {
    c = Mix(Hex(0x3E7A2A), Hex(0x5E9A3E), Fbm(u, v, 4, 3, 18u)) * (0.9f + 0.1f * HashUnit(x, y, 19u));
    // Straps sit at u 0.25 and 0.75.
    if (std::fabs(std::fabs(u - 0.5f) - 0.25f) < 0.04f) c = Hex(0x2A1C10);  // straps
  });
  return image;
}

}  // namespace assetgen
