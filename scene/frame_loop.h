// The per-frame motion of the worker and the pushed box, the move counter text, the
// victory timing, and the handlers of the glow sprites and the start-up logo.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "scene/game_scene.h"

namespace qs::scene {

// Frames per second of the game's fixed frame loop.
constexpr int kTicksPerSecond = 60;
// Time the victory waits before its message, in milliseconds.
constexpr uint32_t kVictoryDelayMs = 1000;

// A value cut to two decimals, for arrival tests that ignore accumulated error.
float TwoDecimals(double value);

// "MOVES: n".
std::string MovesText(int move_count);

// True once more than kVictoryDelayMs have passed since VictoryTime, also across
// the wrap of the 32-bit millisecond count.
bool VictoryDue(const GameState& state, uint32_t now_ms);

// One frame of motion while the worker walks: moves the worker (and the pushed box)
// by WalkStep, snaps each onto its target when it arrives, ends the walk animation.
// Returns true when the pushed box arrived this frame (the caller then tests for a win).
bool AdvanceMotion(GameState& state, GameScene& scene);

// Ends a step at once: worker and box put on their targets, flags cleared, worker
// standing. Used before an undo so that no motion is left pending.
void FinishStepNow(GameState& state, GameScene& scene);

// The glow sprites' handler: turns a glow by 2 degrees when the mouse moved sideways
// and fades it in over the first second.
void Sprite1Progress(GameState& state, TSprite& sprite, double new_time);

// The logo's time events: one-shot at time 0 and every frame from 3 s to 6 s.
void LogoStartEvent(GameState& state, GameScene& scene);
void LogoFadeEvent(GameState& state, GameScene& scene);

}  // namespace qs::scene
