// The marks are made when shown and freed when taken away, as the last children of
// NonReflecting: drawn after the board's boxes and tiles, so that their transparency
// lies over them.
#include "scene/assist_overlay.h"

#include <cctype>
#include <cmath>

#include "scene/board_scene.h"

namespace qs::scene {
namespace {

// These are edge lengths in scene units: the glow cube, the dead tint shell and the width of each
// arrow bar.
constexpr float kGlowSize = 1.1f;
constexpr float kTintSize = 1.04f;
constexpr float kBarWidth = 0.24f;

// Marks are never pickable, so they do not catch clicks meant for the board. Emission is the
// colour scaled by `emission` with alpha 1, which gives no glow at 0 (used for the tints).
void Lit(TGLBaseSceneObject& object, const Color& colour, TBlendingMode blending, float emission) {
  object.Pickable = false;
  object.Material.BlendingMode = blending;
  object.Material.FrontProperties.Ambient = colour;
  object.Material.FrontProperties.Diffuse = colour;
  object.Material.FrontProperties.Emission = Color(glm::vec3(colour) * emission, 1.0f);
}

// A flat bar of the arrow group, centred on (cx, cz) from the group's origin and lying
// along (bx, bz).
void AddBar(TDummyCube& arrow, float cx, float cz, float bx, float bz, float length) {
  TPlane* bar = arrow.AddNewChild<TPlane>();
  // The plane faces up and its Up vector lies along (bx, bz), so Height runs along the bar and
  // Width across it.
  bar->Direction = {0.0f, 1.0f, 0.0f};
  bar->Up = {bx, 0.0f, bz};
  bar->Position = {cx, 0.0f, cz};
  bar->Width = kBarWidth;
  bar->Height = length;
  Lit(*bar, kHintArrow, TBlendingMode::bmTransparency, 0.8f);
}

// The pointer is set to null so later ClearHint calls and the destructor do not free it a second
// time.
template <class T>
void FreeObject(T*& object) {
  if (object) object->Free();
  object = nullptr;
}

}  // namespace

std::string HudLettering(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The three-byte sequence becomes three dots. The i += 2 here, plus the loop's ++i, skips its
    // remaining bytes. Every other byte goes through std::toupper on its own.
    if (text.compare(i, 3, "\xE2\x80\xA6") == 0) {
      out += "...";
      i += 2;
    } else {
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    }
  }
  return out;
}

AssistOverlay::AssistOverlay(GameScene& scene) : scene_(scene) {
  // The line is made once, as a child of the root, and stays hidden until SetEditorLine gets
  // non-empty text.
  line_ = scene_.Root().AddNewChild<THUDText>();
  line_->Name = "SolvabilityLine";
  line_->Position = {10, kEditorLineTop, 0};
  line_->Scale = {0.4f, 0.4f, 0.4f};
  line_->BitmapFont = &scene_.BitmapFont1;
  line_->Visible = false;
  line_->Pickable = false;
}

AssistOverlay::~AssistOverlay() {
  // ClearHint runs first, so glow_ is null by the time SetDeadBoxes calls Progress and the pulse
  // code is skipped.
  ClearHint();
  SetDeadBoxes({});
  FreeObject(line_);
}

void AssistOverlay::ShowHint(const std::vector<HintPush>& pushes) {
  // Each call replaces the previous hint, and an empty list only clears it. The glow and the halo
  // mark the first push's box, and every push gets its own arrow.
  ClearHint();
  if (pushes.empty()) return;
  const HintPush& first = pushes.front();
  glow_ = scene_.NonReflecting->AddNewChild<TCube>();
  glow_->Name = "HintGlow";
  glow_->Direction = {0.0f, 1.0f, 0.0f};
  glow_->Position = {CellX(first.col), kBoxY, CellZ(first.row)};
  glow_->CubeWidth = glow_->CubeHeight = glow_->CubeDepth = kGlowSize;
  Lit(*glow_, kHintGlow, TBlendingMode::bmAdditive, 1.0f);

  halo_ = scene_.NonReflecting->AddNewChild<TSprite>();
  halo_->Name = "HintHalo";
  halo_->Material = scene_.Sprite1().Material;
  halo_->Material.FrontProperties.Diffuse = kHintGlow;
  halo_->Width = halo_->Height = 2.2f;
  // With depth writes off, the halo's quad does not hide objects drawn behind it later.
  halo_->DepthWrite = false;
  halo_->Position = {CellX(first.col), kBoxY + 0.2f, CellZ(first.row)};
  halo_->Pickable = false;

  for (const HintPush& push : pushes) arrows_.push_back(AddArrow(push));
}

TDummyCube* AssistOverlay::AddArrow(const HintPush& push) {
  TDummyCube* arrow = scene_.NonReflecting->AddNewChild<TDummyCube>();
  arrow->Name = "HintArrow";
  arrow->Pickable = false;
  arrow->Position = {CellX(push.col), kArrowY, CellZ(push.row)};
  const float dx = static_cast<float>(push.d_col), dz = static_cast<float>(push.d_row);
  // The shaft runs from the box's edge into the next cell; the head's two bars meet at
  // the tip at 45 degrees.
  constexpr float kStart = 0.5f, kTip = 1.4f, kHead = 0.56f;
  // The shaft is 1.4 - 0.5 - 0.08 = 0.82 long and its centre lies at 0.91 along the push
  // direction.
  const float shaft = kTip - kStart - 0.08f;
  AddBar(*arrow, dx * (kStart + shaft / 2), dz * (kStart + shaft / 2), dx, dz, shaft);
  const float s = std::sqrt(0.5f);
  for (int side : {-1, 1}) {
    // From the tip back and to one side.
    const float bx = -dx * s + static_cast<float>(side) * -dz * s;
    const float bz = -dz * s + static_cast<float>(side) * dx * s;
    const float centre = kHead / 2 - kBarWidth / 2 * s;
    AddBar(*arrow, dx * kTip + bx * centre, dz * kTip + bz * centre, bx, bz, kHead);
  }
  return arrow;
}

void AssistOverlay::ClearHint() {
  FreeObject(glow_);
  FreeObject(halo_);
  for (TDummyCube* arrow : arrows_) arrow->Free();
  arrows_.clear();
}

void AssistOverlay::SetDeadBoxes(const std::vector<int>& slots) {
  // Every call frees all tints and builds them again from `slots`.
  for (Tint& tint : tints_) tint.shell->Free();
  tints_.clear();
  for (int slot : slots) {
    TCube* shell = scene_.NonReflecting->AddNewChild<TCube>();
    shell->Name = "DeadTint";
    shell->Direction = {0.0f, 1.0f, 0.0f};
    shell->CubeWidth = shell->CubeHeight = shell->CubeDepth = kTintSize;
    Lit(*shell, kDeadTint, TBlendingMode::bmTransparency, 0.0f);
    tints_.push_back({slot, shell});
  }
  // Progress places the new shells on their boxes straight away, so none shows at the origin
  // before the next frame. It also sets the glow's alpha to its value at time 0.
  Progress(0.0);
}

// The search is linear, and the result is null for a slot that has no tint.
TCube* AssistOverlay::DeadTint(int slot) const {
  for (const Tint& tint : tints_) {
    if (tint.slot == slot) return tint.shell;
  }
  return nullptr;
}

void AssistOverlay::SetEditorLine(const std::string& text) {
  line_->Text = HudLettering(text);
  // Empty text hides the line.
  line_->Visible = !text.empty();
}

void AssistOverlay::Progress(double new_time) {
  if (glow_) {
    // The pulse runs from 0 to 1 with a period of about 1.26 s (2π / 5). halo_ is used without its
    // own check because ShowHint creates it together with glow_.
    const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(new_time * 5.0));
    glow_->Material.FrontProperties.Diffuse.a = kHintGlow.a * (0.6f + 0.4f * pulse);
    halo_->Material.FrontProperties.Diffuse.a = kHintGlow.a * (0.5f + 0.5f * pulse);
  }
  for (Tint& tint : tints_) {
    // A tint follows its box every frame. A slot outside 1..kMaxBoxes, or a box that is missing or
    // hidden, hides the tint.
    const TCube* box = tint.slot >= 1 && tint.slot <= kMaxBoxes ? scene_.Board().BoxCube(tint.slot) : nullptr;
    tint.shell->Visible = box != nullptr && box->Visible;
    if (box) tint.shell->Position = box->Position;
  }
}

}  // namespace qs::scene
