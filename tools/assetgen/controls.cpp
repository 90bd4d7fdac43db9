// Control pictures (24-bit BMP under MDL/ui/): every picture button in its normal, mouse-
// over and pressed look (<role>_main/_over/_press.bmp), the check box glyphs, the combo
// box arrow and the two volume-bar backgrounds. Faces are bronze plates like the
// windows; captions are drawn on by the game, icons are drawn here.
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

#include "assetgen.h"
#include "image_io.h"
#include "noise.h"
#include "patterns.h"

namespace assetgen {
namespace {

enum class Look { Main, Over, Press };
// These suffixes form file names such as "ok_press.bmp".
const char* Suffix(Look l) { return l == Look::Main ? "main" : l == Look::Over ? "over" : "press"; }

const Rgb kGold = Hex(0xF0C870), kField = Hex(0x2A2119);

// A bronze button plate filling the picture, bevelled; the over look is warmer and
// rimmed with light, the pressed look is darker and sunken.
Image Plate(int w, int h, Look look) {
  // The plate's colour, rim and bevel heights are set per pixel in one pass, then shaded together
  // by the relief pass.
  Image image(w, h);
  Map height(w, h);
  const glm::vec2 c(w * 0.5f, h * 0.5f), half(w * 0.5f, h * 0.5f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Noise coordinates are pixels divided by 128, so the grain has the same scale whatever the
      // button's size.
      float u = float(x) / 128.0f, v = float(y) / 128.0f;
      float n = Fbm(u, v, 4, 4, 1201u);
      Rgb face = look == Look::Over ? Mix(Hex(0x6A4E2E), Hex(0x8A6A3E), n)
               : look == Look::Press ? Mix(Hex(0x2E2216), Hex(0x44341F), n)
                                     : Mix(Hex(0x4A3822), Hex(0x62492C), n);
      // SdBox is negative inside, so d is the distance in from the rounded edge. For example, d =
      // 2 falls in the brass rim band between 1.5 and 3.
      float d = -SdBox(glm::vec2(x + 0.5f, y + 0.5f), c, half, 3.0f);  // depth inside the edge
      image.At(x, y) = face * (0.95f + 0.05f * HashUnit(x, y, 1202u));
      if (d < 1.5f) image.At(x, y) = Hex(0x1A130C);  // dark outer line
      else if (d < 3.0f) image.At(x, y) = look == Look::Over ? Hex(0xE0B060) : Hex(0x9A7642);  // brass rim
      // The bevel climbs from height 0 at d = 1 to 4 at d = 4.5 and stays flat inward. Negating it
      // for the pressed look makes the same bevel read as sunken.
      float bevel = SmoothStep(1.0f, 4.5f, d) * 4.0f;
      height.At(x, y) = look == Look::Press ? -bevel : bevel;
    }
  ApplyRelief(image, height, 1.0f, false, 0.5f);
  return image;
}

// Draws an icon given as a signed distance function (pixels) in `colour` with a thin
// dark outline, moved one pixel down and right when pressed.
void Icon(Image& image, Look look, const std::function<float(glm::vec2)>& sd, Rgb colour) {
  const glm::vec2 shift = look == Look::Press ? glm::vec2(1.0f) : glm::vec2(0.0f);
  DrawSupersampled(image, 4, [&](float x, float y, Rgb& out) {
    // Subtracting the shift samples the shape one pixel up-left, which draws it one pixel
    // down-right.
    float d = sd(glm::vec2(x, y) - shift);
    // Only the shape and a one-pixel band around it are drawn; the callback declines every other
    // sample.
    if (d > 1.0f) return false;
    // The band just outside the shape (0 < d ≤ 1) is the dark outline. Inside, brightness rises
    // from 0.85 at the edge to 1.0 three pixels in; for example, d = -1.5 gives 0.925.
    out = d > 0.0f ? Hex(0x140E08) : colour * (0.85f + 0.15f * Clamp01(-d / 3.0f));
    return true;
  });
}

void Save(const Output& out, const std::string& name, const Image& image) { WriteBmp(image, out.Path("MDL/ui/" + name + ".bmp")); }

void PlainButton(const Output& out, const std::string& role, int w, int h) {
  for (Look l : {Look::Main, Look::Over, Look::Press}) Save(out, role + "_" + Suffix(l), Plate(w, h, l));
}

void IconButton(const Output& out, const std::string& role, int w, int h,
                const std::function<void(Image&, Look)>& draw) {
  for (Look l : {Look::Main, Look::Over, Look::Press}) {
    // The plate comes first, so the icon is drawn over the bevel and its relief shading.
    Image image = Plate(w, h, l);
    draw(image, l);
    Save(out, role + "_" + Suffix(l), image);
  }
}

// Both triangles are in 25 x 25 button pixels and centred on y = 12.5. The right arrow's tip is at
// x = 18.5; the left arrow mirrors it to 6.5.
float Arrow(glm::vec2 p, bool right) {
  const glm::vec2 tri_r[3] = {{8.0f, 6.0f}, {18.5f, 12.5f}, {8.0f, 19.0f}};
  const glm::vec2 tri_l[3] = {{17.0f, 6.0f}, {17.0f, 19.0f}, {6.5f, 12.5f}};
  return SdPolygon(p, right ? tri_r : tri_l, 3);
}

// Editor tool icons, 20 x 20.
void WallIcon(Image& image, Look look) {
  const glm::vec2 shift = look == Look::Press ? glm::vec2(1.0f) : glm::vec2(0.0f);
  DrawSupersampled(image, 4, [&](float x, float y, Rgb& out) {
    glm::vec2 p = glm::vec2(x, y) - shift;
    // The brick area is 12 x 11 pixels, starting at (4, 4.5); samples outside it are declined, and
    // no outline is drawn.
    if (p.x < 4.0f || p.x > 16.0f || p.y < 4.5f || p.y > 15.5f) return false;
    int row = int((p.y - 4.5f) / 3.67f);
    // Rows are 3.67 pixels tall, giving three rows. Odd rows shift by 3 pixels, half of a 6-pixel
    // brick, to make a staggered bond. Mortar fills the first 0.8 pixels of each brick on its left
    // and top.
    float bx = std::fmod(p.x - 4.0f + (row % 2 ? 3.0f : 0.0f), 6.0f), by = std::fmod(p.y - 4.5f, 3.67f);
    out = (bx < 0.8f || by < 0.8f) ? Hex(0xC8BCA8) : Hex(0xB0503A);
    return true;
  });
}
void BoxIcon(Image& image, Look look) {
  const glm::vec2 shift = look == Look::Press ? glm::vec2(1.0f) : glm::vec2(0.0f);
  DrawSupersampled(image, 4, [&](float x, float y, Rgb& out) {
    glm::vec2 p = glm::vec2(x, y) - shift;
    // The body is a 12 x 12 rounded square centred at (10, 10). Its one-pixel outer band is the
    // outline.
    float body = SdBox(p, glm::vec2(10.0f), glm::vec2(6.0f), 0.8f);
    if (body > 1.0f) return false;
    if (body > 0.0f) {
      out = Hex(0x140E08);
      return true;
    }
    float frame = SdBox(p, glm::vec2(10.0f), glm::vec2(4.2f));
    // This is the pixel distance to the diagonal x + y = 20 through the centre; dividing by 1.414
    // (√2) turns |x + y - 20| into that distance.
    float brace = std::fabs(p.x + p.y - 20.0f) / 1.414f;
    // Grooves are a thin square frame of half-size 4.2, plus the diagonal brace, which is drawn
    // only inside the frame.
    bool groove = std::fabs(frame) < 0.45f || (frame < 0.0f && brace < 0.6f);
    // Outside the grooves, the wood darkens from top to bottom over y = 4 to 16.
    out = groove ? Hex(0x6A4020) : Mix(Hex(0xE8B070), Hex(0xC08040), Clamp01((p.y - 4.0f) / 12.0f));
    return true;
  });
}
void WorkerIcon(Image& image, Look look) {
  // Body, head and helmet are drawn as three passes, each with its own outline, so each later part
  // paints over the one before.
  Icon(image, look, [](glm::vec2 p) {
    return std::min({SdBox(p, glm::vec2(10.0f, 12.8f), glm::vec2(3.0f, 3.2f), 1.0f),
                     SdSegment(p, glm::vec2(8.6f, 15.5f), glm::vec2(8.2f, 17.6f), 1.0f),
                     SdSegment(p, glm::vec2(11.4f, 15.5f), glm::vec2(11.8f, 17.6f), 1.0f)});
  }, Hex(0x4A78B0));
  Icon(image, look, [](glm::vec2 p) { return SdCircle(p, glm::vec2(10.0f, 7.6f), 2.2f); }, Hex(0xE0A880));
  // Taking the max with p.y - 6.6 keeps only the helmet circle above y = 6.6, so it caps the top
  // of the head.
  Icon(image, look, [](glm::vec2 p) { return std::max(SdCircle(p, glm::vec2(10.0f, 6.8f), 2.9f), p.y - 6.6f); }, Hex(0xF0B418));
}

void PlaceIcon(Image& image, Look look) {
  // Taking |SdBox| - 1.2 turns the square into a frame 2.4 pixels wide along its edge.
  Icon(image, look, [](glm::vec2 p) { return std::fabs(SdBox(p, glm::vec2(10.0f), glm::vec2(5.0f))) - 1.2f; }, Hex(0xE03828));
  Icon(image, look, [](glm::vec2 p) { return SdCircle(p, glm::vec2(10.0f), 1.8f); }, Hex(0xFF7050));
}

// Check box glyph: a sunken square on the field colour, gold tick when on.
Image CheckGlyph(int size, bool on, bool grey) {
  Image image(size, size, kField);
  const float m = 2.0f, s = float(size);
  Map height(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // d is the depth inside a rounded square inset by m = 2 pixels; pixels with d < 0 keep the
      // field colour.
      float d = -SdBox(glm::vec2(x + 0.5f, y + 0.5f), glm::vec2(s * 0.5f), glm::vec2(s * 0.5f - m), 2.0f);
      if (d < 0.0f) continue;
      // The first 1.5 pixels inside form a light rim and the interior is dark. The grey variant
      // swaps in neutral tones.
      image.At(x, y) = d < 1.5f ? (grey ? Hex(0x8A8A8A) : Hex(0xB08A50)) : (grey ? Hex(0x4A4A4A) : Hex(0x16110C));
      height.At(x, y) = -3.0f * SmoothStep(1.5f, 4.0f, d);
    }
  ApplyRelief(image, height, 1.0f, false, 0.6f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (-SdBox(glm::vec2(x + 0.5f, y + 0.5f), glm::vec2(s * 0.5f), glm::vec2(s * 0.5f - m), 2.0f) < 0.0f) image.At(x, y) = kField;
  if (on) {
    // The tick is designed on a 20-pixel grid and scaled; for the 24-pixel grey glyph, k = 1.2.
    const float k = s / 20.0f;
    Icon(image, Look::Main, [k](glm::vec2 p) {
      return std::min(SdSegment(p, glm::vec2(5.0f, 10.5f) * k, glm::vec2(8.5f, 14.0f) * k, 1.6f * k),
                      SdSegment(p, glm::vec2(8.5f, 14.0f) * k, glm::vec2(15.0f, 5.5f) * k, 1.6f * k));
    }, grey ? Hex(0xA0A0A0) : kGold);
  }
  return image;
}

// Volume bar background: a bronze strip with a dark slot where the bar is drawn
// (the bar covers 140 x 9 pixels from (10, 8)).
Image VolumeBar() {
  Image image = Plate(160, 25, Look::Main);
  Map height(160, 25);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 160; ++x) {
      // The slot is centred at (80, 12.5) with half-size 72 x 6.5, so it spans x 8..152 and y
      // 6..19. That encloses the 140 x 9 bar drawn from (10, 8).
      float d = -SdBox(glm::vec2(x + 0.5f, y + 0.5f), glm::vec2(80.0f, 12.5f), glm::vec2(72.0f, 6.5f), 2.0f);
      if (d > 0.0f) {
        image.At(x, y) = Hex(0x120D08);
        // The slot sinks 3 units over its first 2 pixels inside the edge.
        height.At(x, y) = -3.0f * SmoothStep(0.0f, 2.0f, d);
      }
    }
  ApplyRelief(image, height, 1.0f, false, 0.6f);
  // A stud with a 2-pixel radius sits at each end, shaded bright at the centre and dark at the
  // rim.
  for (float x : {4.5f, 155.5f})
    DrawSupersampled(image, 4, [x](float px, float py, Rgb& out) {
      float d = std::hypot(px - x, py - 12.5f);
      if (d > 2.0f) return false;
      out = Mix(Hex(0xE8C880), Hex(0x7A5A30), d / 2.0f);
      return true;
    });
  return image;
}

}  // namespace

void GenerateControls(const Output& out) {
  // Sizes are the picture sizes in pixels for each button role. Each call writes its three looks.
  PlainButton(out, "column", 71, 25);
  PlainButton(out, "close", 86, 24);
  for (const char* role : {"ok", "load", "cancel"}) PlainButton(out, role, 71, 24);
  IconButton(out, "prev", 25, 25, [](Image& i, Look l) { Icon(i, l, [](glm::vec2 p) { return Arrow(p, false); }, kGold); });
  IconButton(out, "next", 25, 25, [](Image& i, Look l) { Icon(i, l, [](glm::vec2 p) { return Arrow(p, true); }, kGold); });
  IconButton(out, "wall", 20, 20, WallIcon);
  IconButton(out, "box", 20, 20, BoxIcon);
  IconButton(out, "worker", 20, 20, WorkerIcon);
  IconButton(out, "place", 20, 20, PlaceIcon);
  // The bars are centred on 12.5 to match the 25-pixel volume buttons; the plus sign adds a
  // vertical bar to the minus bar.
  auto minus = [](glm::vec2 p) { return SdBox(p, glm::vec2(12.5f), glm::vec2(6.0f, 1.8f), 0.5f); };
  auto plus = [](glm::vec2 p) {
    return std::min(SdBox(p, glm::vec2(12.5f), glm::vec2(6.0f, 1.8f), 0.5f), SdBox(p, glm::vec2(12.5f), glm::vec2(1.8f, 6.0f), 0.5f));
  };
  // Both sources get a low and a high button, such as "soundlow_main.bmp" and
  // "musichigh_press.bmp".
  for (const char* source : {"sound", "music"}) {
    IconButton(out, std::string(source) + "low", 25, 25, [&](Image& i, Look l) { Icon(i, l, minus, kGold); });
    IconButton(out, std::string(source) + "high", 25, 25, [&](Image& i, Look l) { Icon(i, l, plus, kGold); });
  }
  IconButton(out, "combo", 20, 20, [](Image& i, Look l) {
    const glm::vec2 tri[3] = {{5.0f, 7.5f}, {15.0f, 7.5f}, {10.0f, 13.5f}};
    Icon(i, l, [&tri](glm::vec2 p) { return SdPolygon(p, tri, 3); }, kGold);
  });
  Save(out, "check_on", CheckGlyph(20, true, false));
  Save(out, "check_off", CheckGlyph(20, false, false));
  // The grey glyph is 24 pixels rather than 20, with its tick scaled to match.
  Save(out, "check_grey", CheckGlyph(24, true, true));
  Save(out, "soundbar", VolumeBar());
  // Both volume bars use the same picture.
  Save(out, "musicbar", VolumeBar());
}

}  // namespace assetgen
