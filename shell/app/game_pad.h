// The first game pad that SDL knows as a game controller, read once per frame: its
// d-pad, left stick and A, B, X buttons become the game's actions. A pad plugged in
// while playing is picked up within a second; one pulled out is let go at once.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "game/pad_input.h"
#include "shell/play_road.h"

namespace qs::shell::app {

class GamePad {
 public:
  explicit GamePad(PlayRoad& road);
  ~GamePad();
  GamePad(const GamePad&) = delete;
  GamePad& operator=(const GamePad&) = delete;

  void Poll(uint32_t now);
  bool Connected() const { return controller_ != nullptr; }

 private:
  void Act(PadAction action);
  void Close();

  PlayRoad& road_;
  bool subsystem_ = false;
  SDL_GameController* controller_ = nullptr;
  PadInput input_;
  std::array<bool, 7> held_{};  // the buttons we read, as last seen
  uint32_t next_scan_ = 0;
};

}  // namespace qs::shell::app
