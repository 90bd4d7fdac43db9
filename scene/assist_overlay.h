// What the play helpers lay over the room: the hinted box glows and arrows on the floor
// show where it goes; lost boxes wear a dull red shell; in the editor a line at the
// foot of the view says whether the board can be solved. Made of objects of its own,
// none pickable; the room's own objects are only read.
#pragma once

#include <string>
#include <vector>

#include "game/assist_view.h"
#include "scene/game_scene.h"

namespace qs::scene {

// Colours of the marks.
inline const Color kHintGlow{1.0f, 0.78f, 0.12f, 0.6f};
inline const Color kHintArrow{1.0f, 0.82f, 0.2f, 0.9f};
inline const Color kDeadTint{0.30f, 0.03f, 0.03f, 0.5f};
constexpr float kArrowY = 0.13f;  // just over the floor tiles
constexpr int kEditorLineTop = 420;  // pixels from the top of the view

// The HUD font holds " " to "Z": capitals, and "..." for an ellipsis.
std::string HudLettering(const std::string& text);

class AssistOverlay : public AssistView {
 public:
  // Lives inside the lifetime of `scene` (destroy it first).
  explicit AssistOverlay(GameScene& scene);
  ~AssistOverlay() override;
  AssistOverlay(const AssistOverlay&) = delete;
  AssistOverlay& operator=(const AssistOverlay&) = delete;

  void ShowHint(const std::vector<HintPush>& pushes) override;
  void ClearHint() override;
  void SetDeadBoxes(const std::vector<int>& slots) override;

  // The editor's solvability line; empty hides it.
  void SetEditorLine(const std::string& text);

  // Each frame: the glow pulses and the red shells follow their boxes.
  void Progress(double new_time);

  // For tests and screenshots.
  TCube* HintGlow() const { return glow_; }
  const std::vector<TDummyCube*>& HintArrows() const { return arrows_; }
  TCube* DeadTint(int slot) const;
  THUDText* EditorLine() const { return line_; }

 private:
  struct Tint {
    int slot;
    TCube* shell;
  };
  TDummyCube* AddArrow(const HintPush& push);

  GameScene& scene_;
  TCube* glow_ = nullptr;
  TSprite* halo_ = nullptr;
  std::vector<TDummyCube*> arrows_;
  std::vector<Tint> tints_;
  THUDText* line_ = nullptr;
};

}  // namespace qs::scene
