// The frame loop's timing, the move counter text, the victory timing, and the
// handlers of the glow sprites and the start-up logo. The motion of the worker and
// the pushed box is the rules' (game/motion.h).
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

// "MOVES: n".
std::string MovesText(int move_count);

// True once more than kVictoryDelayMs have passed since VictoryTime, also across
// the wrap of the 32-bit millisecond count.
bool VictoryDue(const GameState& state, uint32_t now_ms);

// The glow sprites' handler: turns a glow by 2 degrees when the mouse moved sideways
// and fades it in over the first second.
void Sprite1Progress(ViewState& view, TSprite& sprite, double new_time);

// The logo's time events: one-shot at time 0 and every frame from 3 s to 6 s.
void LogoStartEvent(GameScene& scene);
void LogoFadeEvent(GameScene& scene);

}  // namespace qs::scene
