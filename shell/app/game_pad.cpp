// Reading the game pad.
#include "shell/app/game_pad.h"

#include <cstdio>


namespace qs::shell::app {

namespace {

// Pairs an SDL button with the game's button. A button's index in kButtons is also its index in
// held_, so both arrays must keep the same length of 7.
struct ReadButton {
  SDL_GameControllerButton sdl;
  PadButton pad;
};

constexpr std::array<ReadButton, 7> kButtons = {{
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
}};

// How often, in milliseconds, Poll looks for a pad while none is open.
constexpr uint32_t kScanEveryMs = 1000;

}  // namespace

// If the controller subsystem fails to start, Poll returns at once on every call and no pad is
// ever opened.
GamePad::GamePad(PlayRoad& road) : road_(road) {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!subsystem_) std::fprintf(stderr, "game pads are not available: %s\n", SDL_GetError());
}

GamePad::~GamePad() {
  Close();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Clearing input_ and held_ means a pad that comes back does not inherit old stick or button
// state.
void GamePad::Close() {
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  input_.Reset();
  held_.fill(false);
}

void GamePad::Poll(uint32_t now) {
  if (!subsystem_) return;
  SDL_GameControllerUpdate();
  if (controller_ != nullptr && !SDL_GameControllerGetAttached(controller_)) {
    std::printf("game pad disconnected\n");
    std::fflush(stdout);
    Close();
  }
  if (controller_ == nullptr) {
    // A signed difference of unsigned ticks, so it stays right across 32-bit wraparound.
    // next_scan_ starts at 0, so the first Poll scans at once; a scan at 5000 sets the next one
    // for 6000.
    if (static_cast<int32_t>(now - next_scan_) < 0) return;
    next_scan_ = now + kScanEveryMs;
    for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i) {
      if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    }
    if (controller_ == nullptr) return;
    std::printf("game pad connected: %s\n", SDL_GameControllerName(controller_));
    std::fflush(stdout);
    // Buttons already down as the pad arrives count once they are let go and pressed again.
    for (size_t i = 0; i < kButtons.size(); ++i) held_[i] = SDL_GameControllerGetButton(controller_, kButtons[i].sdl);
    // The frame in which the pad is found only records the buttons that are held; no actions come
    // from it.
    return;
  }
  // Only changes count: a press calls ButtonDown with the time, and a release calls ButtonUp.
  for (size_t i = 0; i < kButtons.size(); ++i) {
    const bool down = SDL_GameControllerGetButton(controller_, kButtons[i].sdl) != 0;
    if (down == held_[i]) continue;
    held_[i] = down;
    if (down) Act(input_.ButtonDown(kButtons[i].pad, now));
    else input_.ButtonUp(kButtons[i].pad);
  }
  // The stick and key repeat are read on every frame, whether or not any button changed.
  Act(input_.StickMoved(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX),
                        SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY), now));
  Act(input_.Repeat(now));
}

void GamePad::Act(PadAction action) {
  if (action != PadAction::None) road_.Offer(action);
}

}  // namespace qs::shell::app
