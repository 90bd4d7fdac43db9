// The push counter and the halos of the ending.
#include "scene/play_extras_scene.h"

#include <algorithm>

namespace qs::scene {

namespace {

// Glyph cell of the counter's font, at its scale: 30 pixels at 0.4.
constexpr float kCounterCharWidth = 30.0f * 0.4f;
// Room for "MOVES: 9999" and a space.
constexpr float kPushesLeft = 10.0f + 12 * kCounterCharWidth;
// The watched solution's line sits a glyph and a little under the counter.
constexpr float kReplayLineDrop = 18.0f;
// Halo size is scaled by 1 + growth * rise and colour by 1 + brightening * rise. At full rise this
// gives 1.75 times the size and 2.5 times the red, green and blue.
constexpr float kHaloGrowth = 0.75f;
constexpr float kHaloBrightening = 1.5f;
constexpr double kHaloRiseSeconds = 2.0;

template <class F>
void ForEachHalo(GameScene& scene, F f) {
  for (const auto& child : scene.GLParticles1->Children()) {
    // The Kind check is what makes the static_cast valid. Children of any other kind are left
    // alone.
    if (child->Kind() == ObjectKind::Sprite) f(static_cast<TSprite&>(*child));
  }
}

}  // namespace

THUDText* AddPushesText(GameScene& scene) {
  THUDText* pushes = scene.Root().AddNewChild<THUDText>();
  pushes->Name = "HUDPushes";
  // Example: 10 + 12 * 12 = 154 pixels from the left, on the move counter's row.
  pushes->Position = {kPushesLeft, scene.HUDText->Position.y, 0};
  pushes->Scale = scene.HUDText->Scale;
  pushes->Alignment = TAlignment::taLeftJustify;
  pushes->Layout = TTextLayout::tlTop;
  pushes->BitmapFont = scene.HUDText->BitmapFont;
  pushes->Text = "PUSHES: 0";
  pushes->Visible = scene.HUDText->Visible;
  return pushes;
}

void UpdatePushesText(GameScene& scene, THUDText& pushes, const std::string& text) {
  pushes.Text = text;
  // Visibility and tint are copied again on every update, so the push counter follows changes made
  // to the move counter.
  pushes.Visible = scene.HUDText->Visible;
  pushes.ModulateColor = scene.HUDText->ModulateColor;
}

THUDText* AddReplayText(GameScene& scene) {
  THUDText* line = scene.Root().AddNewChild<THUDText>();
  line->Name = "HUDReplay";
  line->Position = {scene.HUDText->Position.x, scene.HUDText->Position.y + kReplayLineDrop, 0};
  line->Scale = scene.HUDText->Scale;
  line->Alignment = TAlignment::taLeftJustify;
  line->Layout = TTextLayout::tlTop;
  line->BitmapFont = scene.HUDText->BitmapFont;
  // Starts hidden. UpdateReplayText shows it only once it is given non-empty text.
  line->Visible = false;
  return line;
}

void UpdateReplayText(THUDText& line, const std::string& text) {
  line.Text = text;
  line.Visible = !text.empty();
}

void HaloCelebration(GameScene& scene, double seconds) {
  // Example: at 1 second, rise is 0.5, so a halo is 1.375 times the size and 1.75 times as bright.
  // From 2 seconds on, it stays at full rise.
  const float rise = static_cast<float>(std::clamp(seconds / kHaloRiseSeconds, 0.0, 1.0));
  const TSprite& original = scene.Sprite1();
  // Values are recomputed from Sprite1 on each call, not from the halo's current values, so
  // repeated calls never compound. Alpha is left untouched.
  ForEachHalo(scene, [&original, rise](TSprite& halo) {
    halo.Width = original.Width * (1.0f + kHaloGrowth * rise);
    halo.Height = original.Height * (1.0f + kHaloGrowth * rise);
    const Color& base = original.Material.FrontProperties.Diffuse;
    Color& diffuse = halo.Material.FrontProperties.Diffuse;
    for (int i = 0; i < 3; ++i) diffuse[i] = base[i] * (1.0f + kHaloBrightening * rise);
  });
}

// At rise 0, each halo's size and colour equal Sprite1's.
void EndHaloCelebration(GameScene& scene) { HaloCelebration(scene, 0.0); }

}  // namespace qs::scene
